#pragma once

#include <string_view>

namespace corv::platform {

// Letter case as the program's names ignore it: the store's sections and keys, the install
// folder's entries, the start-up switches and SDL's driver names. Only ASCII letters fold; every
// other byte stands for itself.
constexpr char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

}  // namespace corv::platform
