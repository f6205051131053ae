#include "saver/Form1.h"
#include "saver/Scene.h"

namespace corv::saver {

namespace {

// The count starts over here, long before the 32-bit count could overflow.
constexpr Int32 kTotalSecondsBound = 2147400000;
// Mouse moves may end the screen saver once this many seconds have passed.
constexpr Int32 kStartGraceSeconds = 4;

constexpr Int16 kMaxCount = 32767;
constexpr Int16 kLastBehaviourCount = 5;

// A 16-bit rest count stops at its top instead of overflowing.
Int16 CountUp(Int16 count) { return count < kMaxCount ? static_cast<Int16>(count + 1) : count; }

}  // namespace

void Form1::TimerTotal_Timer() {
  ++TotalSeconds;
  for (int c = kFish1; c <= kLastCreature; ++c) {
    const Int32 second = RowOf(c).firstSecond;
    if (second != 0 && TotalSeconds == second) Creature[c].Waiting = 0;
  }
  if (TotalSeconds > kTotalSecondsBound) TotalSeconds = 0;
  if (TotalSeconds > kStartGraceSeconds) StartupDone = -1;
}

// A rest ends only when the count equals the rest period, so a period of 0 or less keeps the
// creature away for good. Each creature's rest is its own, so the order they are counted in
// changes nothing.
void Form1::TimerFish_Timer() {
  for (int creature = kFish1; creature <= kLastCreature; ++creature) {
    CreatureState& c = Creature[creature];
    if (c.Waiting != -1) continue;
    c.RestCount = CountUp(c.RestCount);
    if (c.RestCount == c.Freq) {
      c.Waiting = 0;
      c.RestCount = 0;
      if (RowOf(creature).bottomFish) c.Paused = 0;
    }
  }
  for (int creature = kFish1; creature <= kLastCreature; ++creature) {
    if (!RowOf(creature).bottomFish) continue;
    Int16& count = Creature[creature].BehaviourCount;
    count = count >= kLastBehaviourCount ? Int16{0} : static_cast<Int16>(count + 1);
  }
}

}  // namespace corv::saver
