#include "engine/VideoDrivers.h"

#include <algorithm>
#include <array>

namespace corv::engine {
namespace {

constexpr std::array<std::string_view, 2> kShownDrivers = {"x11", "wayland"};

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// SDL compares driver names without regard to case.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

bool Requested(std::string_view driver, std::string_view requested) {
  while (!requested.empty()) {
    const std::size_t comma = requested.find(',');
    if (SameName(driver, requested.substr(0, comma))) return true;
    if (comma == std::string_view::npos) break;
    requested.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

bool CountsAsDisplay(std::string_view driver, std::string_view requested) {
  if (driver.empty()) return false;
  const bool shown =
      std::any_of(kShownDrivers.begin(), kShownDrivers.end(),
                  [driver](std::string_view name) { return SameName(driver, name); });
  return shown || Requested(driver, requested);
}

}  // namespace corv::engine
