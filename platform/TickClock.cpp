/*
 * Cuts the milliseconds of std::chrono::steady_clock to their low 32 bits, so the count starts
 * over about every 49.7 days.
 */
#include "platform/TickClock.h"

#include <chrono>

namespace corv::platform {

std::uint32_t MonotonicTickClock::GetTickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  return static_cast<std::uint32_t>(ms);
}

}  // namespace corv::platform
