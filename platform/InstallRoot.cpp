/*
 * Works out which folder holds the program's data and words the complaints about it. The Find
 * functions and OwnInstallPath gather the environment variable and the executable's link, then
 * hand them to the two PathFor functions, which work on text alone and read neither environment
 * nor disk. The folders these return end in "/", and MissingFilesNote needs that ending to cut a
 * name down to the part below the folder.
 */
#include "platform/InstallRoot.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace corv::platform {

namespace {

std::string WithTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::optional<std::string_view> Home() {
  // An empty variable counts as unset. The view points into the environment itself, so it holds
  // only until the variable is changed.
  if (const char* value = std::getenv("CORVELLANTH_HOME"); value && *value) return value;
  return std::nullopt;
}

std::string RunningExecutable(bool homeGiven) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // With a home given the executable's path goes unused, so the failure is not worth a message. On
  // error the returned path is empty.
  if (error && !homeGiven) {
    std::cerr << "corvellanth: cannot tell where the program lies (" << error.message()
              << "); looking for its files beside the current folder\n";
  }
  return executable.string();
}

}  // namespace

std::string InstallPathFor(std::optional<std::string_view> home, std::string_view executable) {
  if (home && !home->empty()) return WithTrailingSlash(std::string(*home));
  const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
  // Resolved as text, without following links: "/usr/bin/corvellanth" becomes
  // "/usr/bin/../lib/corvellanth4" and then "/usr/lib/corvellanth4/". An empty executable path
  // gives "../lib/corvellanth4/".
  return WithTrailingSlash((folder / ".." / "lib" / "corvellanth4").lexically_normal().string());
}

std::string ResidentInstallPathFor(std::optional<std::string_view> home,
                                   std::string_view executable) {
  if (home && !home->empty()) return WithTrailingSlash(std::string(*home));
  const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
  return WithTrailingSlash(folder.lexically_normal().string());
}

std::optional<std::string> InstallFolderProblem(const std::string& installPath) {
  namespace fs = std::filesystem;
  // The tests build on each other: present, then a folder, then open for listing. The last one
  // catches a folder that may be seen but not read.
  std::error_code error;
  const fs::file_status status = fs::status(installPath, error);
  std::string why;
  if (error || !fs::exists(status)) {
    why = error ? error.message() : "it does not exist";
  } else if (!fs::is_directory(status)) {
    why = "it is not a folder";
  } else if (fs::directory_iterator(installPath, error); error) {
    why = error.message();
  } else {
    return std::nullopt;
  }
  return "corvellanth: the install folder " + installPath + " cannot be used (" + why +
         "): the program runs without its pictures, sound and help";
}

std::string MissingFilesNote(const std::string& installPath,
                             const std::vector<std::string>& missing) {
  constexpr std::size_t kNamed = 8;
  if (missing.empty()) return {};
  std::string note = "corvellanth: missing from the install folder " + installPath + ":";
  for (std::size_t i = 0; i < missing.size() && i < kNamed; ++i) {
    std::string name = missing[i];
    // Separators are unified before the prefix test, so a name written with "\" still matches. A
    // name outside the folder keeps its full path.
    std::replace(name.begin(), name.end(), '\\', '/');
    if (name.starts_with(installPath)) name.erase(0, installPath.size());
    note += (i == 0 ? " " : ", ") + name;
  }
  // Ten missing files give eight names and " and 2 more".
  if (missing.size() > kNamed) {
    note += " and " + std::to_string(missing.size() - kNamed) + " more";
  }
  return note;
}

std::string FindInstallPath() {
  const auto home = Home();
  return InstallPathFor(home, RunningExecutable(home.has_value()));
}

std::string FindResidentInstallPath() {
  const auto home = Home();
  return ResidentInstallPathFor(home, RunningExecutable(home.has_value()));
}

std::string OwnInstallPath() { return InstallPathFor(std::nullopt, RunningExecutable(false)); }

}  // namespace corv::platform
