/*
 * Finds programs on the search path and starts them detached from this process. Each SystemShell
 * method first turns a name into the path of an executable file and passes that to StartDetached
 * as the first word; when nothing is found, nothing is started. The lookup has to come first
 * because execve does not search PATH. Arguments travel as separate words, with no command shell
 * to split or expand them.
 */
#include "platform/Shell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace corv::platform {

namespace {

// The order is the preference: the first tool found wins, whichever desktop is running.
const DisplaySettingsTool kTools[] = {
    {"gnome-control-center", {"display"}},
    {"systemsettings", {"kcm_kscreen"}},
    {"kcmshell6", {"kcm_kscreen"}},
    {"kcmshell5", {"kcm_kscreen"}},
    {"xfce4-display-settings", {}},
    {"lxqt-config-monitor", {}},
    {"arandr", {}},
};

bool IsExecutableFile(const std::string& path) {
  std::error_code error;
  // The file test is needed because X_OK also succeeds for a folder that may be searched.
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::string SearchPath() {
  const char* path = std::getenv("PATH");
  // Only an unset PATH gets this default; one set to nothing is passed on and means the current
  // folder.
  return path ? path : "/usr/local/bin:/usr/bin:/bin";
}

}  // namespace

std::span<const DisplaySettingsTool> DisplaySettingsTools() { return kTools; }

std::optional<std::string> FindProgram(std::string_view program, std::string_view searchPath) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string_view::npos) {
    std::string path(program);
    if (IsExecutableFile(path)) return path;
    return std::nullopt;
  }
  // Takes one folder per turn, an empty one meaning the current folder: "/usr/bin::/bin" and
  // "arandr" try "/usr/bin/arandr", "./arandr" and "/bin/arandr".
  while (true) {
    const std::size_t colon = searchPath.find(':');
    std::string folder(searchPath.substr(0, colon));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + std::string(program);
    if (IsExecutableFile(candidate)) return candidate;
    if (colon == std::string_view::npos) return std::nullopt;
    searchPath.remove_prefix(colon + 1);
  }
}

std::optional<std::vector<std::string>> FirstDisplaySettingsCommand(std::string_view searchPath) {
  for (const DisplaySettingsTool& tool : kTools) {
    if (auto path = FindProgram(tool.program, searchPath)) {
      std::vector<std::string> command{*path};
      command.insert(command.end(), tool.arguments.begin(), tool.arguments.end());
      return command;
    }
  }
  return std::nullopt;
}

bool StartDetached(const std::vector<std::string>& command) {
  if (command.empty()) return false;
  // Everything the children use is prepared here: after fork only async-signal-safe calls.
  std::vector<char*> argv;
  // The pointers refer to the strings of `command`, which outlive the fork; execve does not write
  // through them.
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::setsid();
    // The second fork leaves the program without a parent that must reap it once the middle
    // process exits. That process reports through its exit status whether this fork worked. Both
    // use _exit, so buffers and exit handlers copied from the caller do not run twice.
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execve(argv[0], argv.data(), environ);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // Waits for the short-lived middle process only, and again if a signal interrupts.
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SystemShell::OpenAddress(std::string_view address) {
  if (auto opener = FindProgram("xdg-open", SearchPath())) {
    StartDetached({*opener, std::string(address)});
  }
}

void SystemShell::StartProgram(std::string_view path) {
  if (auto program = FindProgram(path, SearchPath())) StartDetached({*program});
}

void SystemShell::OpenDisplaySettings() {
  if (auto command = FirstDisplaySettingsCommand(SearchPath())) StartDetached(*command);
}

}  // namespace corv::platform
