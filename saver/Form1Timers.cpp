#include "saver/Form1.h"

namespace corv::saver {

namespace {

struct FirstAppearance {
  Int32 second;
  int creature;
};

constexpr FirstAppearance kFirstAppearances[] = {
    {3, kFish2}, {8, kFish3},   {13, kFish4}, {18, kFish5}, {23, kFish6}, {27, kFish7},
    {6, kFish8}, {4, kDolphin}, {18, kShark}, {14, kFish9}, {8, kTurtle},
};

// The count starts over here, long before the 32-bit count could overflow.
constexpr Int32 kTotalSecondsBound = 2147400000;
// Mouse moves may end the screen saver once this many seconds have passed.
constexpr Int32 kStartGraceSeconds = 4;

constexpr int kRestOrder[] = {kTurtle, kDolphin, kShark, kFish1, kFish2, kFish3,
                              kFish4,  kFish5,   kFish6, kFish7, kFish8, kFish9};

constexpr Int16 kDarkFishRest[6] = {0, 45, 40, 43, 47, 45};

constexpr Int16 kMaxCount = 32767;
constexpr Int16 kLastBehaviourCount = 5;

// A 16-bit rest count stops at its top instead of overflowing.
Int16 CountUp(Int16 count) { return count < kMaxCount ? static_cast<Int16>(count + 1) : count; }

}  // namespace

void Form1::TimerTotal_Timer() {
  ++TotalSeconds;
  for (const FirstAppearance& row : kFirstAppearances) {
    if (TotalSeconds == row.second) Creature[row.creature].Waiting = 0;
  }
  if (TotalSeconds > kTotalSecondsBound) TotalSeconds = 0;
  if (TotalSeconds > kStartGraceSeconds) StartupDone = -1;
}

// A rest ends only when the count equals the rest period, so a period of 0 or less keeps the
// creature away for good.
void Form1::TimerFish_Timer() {
  for (int creature : kRestOrder) {
    CreatureState& c = Creature[creature];
    if (c.Waiting != -1) continue;
    c.RestCount = CountUp(c.RestCount);
    if (c.RestCount == c.Freq) {
      c.Waiting = 0;
      c.RestCount = 0;
      if (creature == kFish8 || creature == kFish9) c.Paused = 0;
    }
  }
  for (int k = 1; k <= 5; ++k) {
    if (DarkFishWaiting[k] != -1) continue;
    DarkFishRestCount[k] = CountUp(DarkFishRestCount[k]);
    if (DarkFishRestCount[k] == kDarkFishRest[k]) {
      DarkFishWaiting[k] = 0;
      DarkFishRestCount[k] = 0;
    }
  }
  for (int fish : {kFish8, kFish9}) {
    Int16& count = Creature[fish].BehaviourCount;
    count = count >= kLastBehaviourCount ? Int16{0} : static_cast<Int16>(count + 1);
  }
}

}  // namespace corv::saver
