// The "/c" mode: the settings dialog is a program of its own in the install folder, so that the
// full-screen start never loads its toolkit. This process becomes that program.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/InstallRoot.h"
#include "saver/Modes.h"

namespace corv::saver {

namespace {

constexpr std::string_view kControlBoxProgram = "ControlBox";

}  // namespace

int RunControlBox(platform::MessageBoxes& messages) {
  // The program that came with this one, whatever folder of pictures $CORVELLANTH_HOME names;
  // it inherits the environment and so uses the same folder and the same settings.
  const std::string program = platform::OwnInstallPath() + std::string(kControlBoxProgram);
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  ::execv(program.c_str(), arguments);
  const std::string reason = std::strerror(errno);
  std::cerr << "corvellanth: cannot start the control box " << program << ": " << reason << "\n";
  messages.MsgBox("The control box cannot be started: " + program + " (" + reason + ").",
                  platform::kCritical, kProgramTitle);
  return 1;
}

}  // namespace corv::saver
