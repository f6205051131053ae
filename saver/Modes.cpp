/*
 * Runs one start of the program: the command line is normalised, its switch is taken out, and that
 * switch picks the mode whose exit status is returned. The system is reached through
 * StartServices. The check for a second instance comes before the mode is chosen, so a start that
 * ends there never asks for the install folder.
 */
#include "saver/Modes.h"

#include "saver/Switches.h"

namespace corv::saver {

namespace {

int NoSeparatePassword(platform::MessageBoxes& messages) {
  messages.MsgBox("This system has no separate screen-saver password.", platform::kInformation,
                  kProgramTitle);
  return 0;
}

int FullScreen(StartServices& services) {
  const platform::ScreenSize desktop = services.DesktopSize();
  return services.RunFullScreen(StartContext{.installPath = services.InstallPath(),
                                             .screenWidth = desktop.width,
                                             .screenHeight = desktop.height});
}

}  // namespace

int Main(std::string_view commandLine, StartServices& services) {
  const std::string cmd = NormaliseCommandLine(commandLine);
  const std::string_view switchText = SwitchOf(cmd);
  const bool displayPropertiesFound = services.FindWindowA("Display Properties") != 0;
  // Both answers are fetched at every start, whatever the switch.
  if (EndsAsSecondInstance(switchText, displayPropertiesFound, services.AnotherInstanceRunning())) {
    return 0;
  }
  switch (ModeOf(switchText)) {
    case StartMode::kFullScreen:
      return FullScreen(services);
    case StartMode::kPreview:
      // The parent is parsed from the normalised line, the id from the raw one.
      return services.RunPreview(PreviewParentOf(cmd), PreviewIdOf(commandLine),
                                 services.InstallPath());
    case StartMode::kControlBox:
      return services.RunControlBox(StartContext{.installPath = services.InstallPath()});
    case StartMode::kPasswordChange:
      return NoSeparatePassword(services.Messages());
    case StartMode::kNone:
      return 0;
  }
  return 0;
}

}  // namespace corv::saver
