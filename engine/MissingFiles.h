#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace corv::engine {

// The files an engine was asked to load that do not exist, each once, in the order first asked
// for, so that the program can say which are missing.
class MissingFiles {
 public:
  void Note(std::string_view path) {
    if (std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.emplace_back(path);
  }
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace corv::engine
