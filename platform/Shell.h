#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corv::platform {

// What the control box asks of the desktop: open an address, start a program, open the display
// settings. Each runs on its own; the caller neither waits for it nor hears from it again.
class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a web or file address with the desktop's opener; nothing is reported when it cannot.
  virtual void OpenAddress(std::string_view address) = 0;
  // Starts the program at `path` without arguments; nothing is reported when it cannot.
  virtual void StartProgram(std::string_view path) = 0;
  // Opens the desktop's display settings with the first tool that exists; every failure ignored.
  virtual void OpenDisplaySettings() = 0;
};

// A display-settings tool of one desktop: its program and the arguments that open its screen page.
struct DisplaySettingsTool {
  std::string_view program;
  std::vector<std::string_view> arguments;
};

// GNOME, KDE, Xfce, LXQt, then arandr, in the order they are tried.
std::span<const DisplaySettingsTool> DisplaySettingsTools();

// The executable file that `program` names: itself when it holds a "/", else the first match in
// the folders of `searchPath` (a PATH value); nullopt when there is none.
std::optional<std::string> FindProgram(std::string_view program, std::string_view searchPath);

// The command line of the first display-settings tool found on `searchPath`, program first.
std::optional<std::vector<std::string>> FirstDisplaySettingsCommand(std::string_view searchPath);

// Starts `command` (program path first) in a session of its own that nobody waits for: the child
// that starts it ends at once and is reaped, so no zombie is left. Returns false when the
// process could not be created; whether the program itself runs is not known here.
bool StartDetached(const std::vector<std::string>& command);

// The shell of this system: `xdg-open` for addresses, the program itself for a program, the
// display-settings tools above; $PATH is looked up at each call.
class SystemShell final : public Shell {
 public:
  void OpenAddress(std::string_view address) override;
  void StartProgram(std::string_view path) override;
  void OpenDisplaySettings() override;
};

}  // namespace corv::platform
