/*
 * Accepts a video driver that is in the fixed list or, failing that, in the requested one.
 */
#include "engine/VideoDrivers.h"

#include <algorithm>
#include <array>

#include "platform/AsciiCase.h"

namespace corv::engine {
namespace {

// SDL compares driver names without regard to case.
constexpr std::array<std::string_view, 2> kShownDrivers = {"x11", "wayland"};

bool Requested(std::string_view driver, std::string_view requested) {
  while (!requested.empty()) {
    // On the last name comma is npos, and substr then takes all that is left.
    const std::size_t comma = requested.find(',');
    if (platform::SameName(driver, requested.substr(0, comma))) return true;
    if (comma == std::string_view::npos) break;
    requested.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

bool CountsAsDisplay(std::string_view driver, std::string_view requested) {
  // Turned away first, since an empty name could match an empty entry, such as the middle one of
  // "a,,b".
  if (driver.empty()) return false;
  const bool shown =
      std::any_of(kShownDrivers.begin(), kShownDrivers.end(),
                  [driver](std::string_view name) { return platform::SameName(driver, name); });
  return shown || Requested(driver, requested);
}

}  // namespace corv::engine
