#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corv::platform {

// The existing file a program path names: `\` and `/` alike, and each component that does not
// exist in its letter case found in another case. Nothing when no such file exists. Defined by
// the platform library (its path resolver); declared here so the engine opens pictures and sounds
// through that one resolver.
std::optional<std::string> ResolvePath(std::string_view path);

}  // namespace corv::platform
