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

}  // namespace

std::string InstallPathFor(std::optional<std::string_view> home, std::string_view executable) {
  if (home && !home->empty()) return WithTrailingSlash(std::string(*home));
  const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
  return WithTrailingSlash((folder / ".." / "lib" / "corvellanth4").lexically_normal().string());
}

std::string FindInstallPath() {
  std::optional<std::string_view> home;
  if (const char* value = std::getenv("CORVELLANTH_HOME")) home = value;
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error && !(home && !home->empty())) {
    std::cerr << "corvellanth: cannot tell where the program lies (" << error.message()
              << "); looking for its files beside the current folder\n";
  }
  return InstallPathFor(home, executable.string());
}

}  // namespace corv::platform
