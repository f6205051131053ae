#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/MessageBox.h"
#include "platform/ScreenSize.h"

namespace corv::platform::x11 {
class Connection;
}

namespace corv::saver {

// The program's application title, which its message boxes carry.
inline constexpr std::string_view kProgramTitle = "Corvellanth";

// What a mode needs to know when it starts.
struct StartContext {
  // The install folder with its trailing "/".
  std::string installPath;
  // `ScreenRect`: the desktop's size in the user's own display mode, measured before the
  // display takes the screen; 0 x 0 where no mode needs it.
  int screenWidth = 0;
  int screenHeight = 0;
};

// The full-screen display: loads the display window, places it over the desktop and runs it
// until it closes down, asking the window system through `x11` where it needs to. Returns the
// program's exit status.
int RunFullScreen(const StartContext& context, platform::x11::Connection& x11);

// The control box: the program replaces itself with the control box program of its own
// install folder, which shows the dialog until it is closed. Returns only when that program
// cannot be started, after telling the user; the result is then the exit status.
int RunControlBox(platform::MessageBoxes& messages);

// Everything the entry routine asks of its system, so that its rules run in tests.
class StartServices {
 public:
  virtual ~StartServices() = default;
  // A top-level window with this title, or 0.
  virtual unsigned long FindWindowA(std::string_view title) = 0;
  virtual bool AnotherInstanceRunning() = 0;
  virtual std::string InstallPath() = 0;
  // `GetWindowRect`(`GetDesktopWindow`()).
  virtual platform::ScreenSize DesktopSize() = 0;
  virtual platform::MessageBoxes& Messages() = 0;
  virtual int RunFullScreen(const StartContext& context) = 0;
  // `previewId`: the window id as the command line gives it, for messages.
  virtual int RunPreview(std::int32_t previewParent, std::string_view previewId,
                         const std::string& installPath) = 0;
  virtual int RunControlBox(const StartContext& context) = 0;
};

// The entry routine: picks the mode from the command line (the whole argument text after
// the program's name), runs it, and returns the program's exit status.
int Main(std::string_view commandLine, StartServices& services);

}  // namespace corv::saver
