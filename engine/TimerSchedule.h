#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace corv::engine {

// The display window's form timers in the order the loop runs them when several are due.
enum class FormTimer { TimerTotal, TimerFish, Timer2, TimerApp };

// When each form timer is next due. Intervals run from the moment the timers started. A timer
// that has fallen behind (a long frame, a slow load) fires once and drops the ticks it missed, as
// form timers do: a slow start must not eat into the seconds counted after it (the start grace).
// Tick counts wrap at 32 bits.
class TimerSchedule {
 public:
  explicit TimerSchedule(std::uint32_t startTick);

  // The timers due at `nowTick`, each at most once, and their next due ticks moved on.
  std::vector<FormTimer> TakeDue(std::uint32_t nowTick);

  static std::uint32_t IntervalOf(FormTimer timer);

 private:
  std::array<std::uint32_t, 4> nextDue_{};
};

}  // namespace corv::engine
