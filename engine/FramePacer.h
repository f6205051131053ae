#pragma once

#include <chrono>

namespace corv::engine {

// Keeps flips to the display's refresh rate: after each present it says until when to wait so
// that frames follow one period apart. A frame that ran late starts the cadence afresh instead
// of rushing the next ones.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::duration period);

  // The moment the next frame may be shown, given that the current one was presented at `now`.
  // Returns `now` when no wait is needed.
  Clock::time_point NextFlip(Clock::time_point now);

  static Clock::duration PeriodForRate(int refreshRate);

 private:
  Clock::duration period_;
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace corv::engine
