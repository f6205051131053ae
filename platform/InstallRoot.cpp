#include "platform/InstallRoot.h"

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
  if (const char* value = std::getenv("CORVELLANTH_HOME"); value && *value) return value;
  return std::nullopt;
}

std::string RunningExecutable(bool homeGiven) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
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
  return WithTrailingSlash((folder / ".." / "lib" / "corvellanth4").lexically_normal().string());
}

std::string ResidentInstallPathFor(std::optional<std::string_view> home,
                                   std::string_view executable) {
  if (home && !home->empty()) return WithTrailingSlash(std::string(*home));
  const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
  return WithTrailingSlash(folder.lexically_normal().string());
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
