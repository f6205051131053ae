/*
 * Plans each flip one period after the last planned one, not after the present itself, so small
 * delays do not add up.
 */
#include "engine/FramePacer.h"

namespace corv::engine {

FramePacer::FramePacer(Clock::duration period) : period_(period) {}

FramePacer::Clock::time_point FramePacer::NextFlip(Clock::time_point now) {
  if (!started_) {
    started_ = true;
    last_ = now;
    return now;
  }
  const Clock::time_point target = last_ + period_;
  // With a 16 ms period and a last flip at 0, a present at 20 returns 20 but keeps 16 as the base;
  // one at 32 restarts from 32.
  if (now >= target + period_) {
    last_ = now;
    return now;
  }
  last_ = target;
  return target > now ? target : now;
}

FramePacer::Clock::duration FramePacer::PeriodForRate(int refreshRate) {
  const int rate = refreshRate > 0 ? refreshRate : 60;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
}

}  // namespace corv::engine
