// The test programs' stand-in for the platform library's path resolver: it treats `\` as `/`
// and finds files only in their exact letter case, which is all the engine tests need.
#include <algorithm>
#include <filesystem>

#include "engine/ResolvePath.h"

namespace corv::platform {

std::optional<std::string> ResolvePath(std::string_view path) {
  std::string file(path);
  std::replace(file.begin(), file.end(), '\\', '/');
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

}  // namespace corv::platform
