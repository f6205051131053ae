#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corv::platform {

// Finds the file or folder that `path` names as the program's texts write it: "\" and "/"
// both separate components, and a component that does not exist in its own letter case is
// matched by an entry of the same name in another case (the first in name order when several
// match). Returns the path with "/" separators and the names as they exist, or nullopt when
// some component has no match.
std::optional<std::string> ResolvePath(std::string_view path);

}  // namespace corv::platform
