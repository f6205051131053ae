/*
 * Keeps a next due tick for each timer and moves it on in whole intervals, so late polls do not
 * shift its phase.
 */
#include "engine/TimerSchedule.h"

namespace corv::engine {
namespace {

constexpr std::array<FormTimer, 4> kTimers = {FormTimer::TimerTotal, FormTimer::TimerFish,
                                              FormTimer::Timer2, FormTimer::TimerApp};

// True when `tick` lies at or after `due` on the wrapping 32-bit count.
bool Reached(std::uint32_t tick, std::uint32_t due) {
  // Works across the wrap: tick 5 against due 0xFFFFFFFB gives 10, so it is reached.
  return static_cast<std::int32_t>(tick - due) >= 0;
}

}  // namespace

TimerSchedule::TimerSchedule(std::uint32_t startTick) {
  for (std::size_t i = 0; i < kTimers.size(); ++i) nextDue_[i] = startTick + IntervalOf(kTimers[i]);
}

std::vector<FormTimer> TimerSchedule::TakeDue(std::uint32_t nowTick) {
  std::vector<FormTimer> due;
  for (std::size_t i = 0; i < kTimers.size(); ++i) {
    if (!Reached(nowTick, nextDue_[i])) continue;
    due.push_back(kTimers[i]);
    const std::uint32_t interval = IntervalOf(kTimers[i]);
    // Whole intervals gone by since the due tick: due 1000, interval 1000 and now 3500 give 2, so
    // the next is 4000.
    const std::uint32_t missed = (nowTick - nextDue_[i]) / interval;
    nextDue_[i] += (missed + 1) * interval;
  }
  return due;
}

std::uint32_t TimerSchedule::IntervalOf(FormTimer timer) {
  return timer == FormTimer::TimerApp ? 60000 : 1000;
}

}  // namespace corv::engine
