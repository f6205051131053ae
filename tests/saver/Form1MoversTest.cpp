/*
 * Runs Form1's frame handler and checks how the creatures, the dark fish and the bubbles move. A
 * test puts a sprite in place, sets the state it needs, calls TegoDDrw1_Frame directly or through
 * Frames, and reads back place, draw count and state. Creature state, clock and random generator
 * carry over from one frame to the next, so several loops hide a creature once they are done with
 * it. Tables of cases hold the numbers that differ between the movers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Form1FrameScene.h"

namespace corv::testing {
namespace {

using saver::kDolphin, saver::kFish1, saver::kFish2, saver::kFish3, saver::kFish4, saver::kFish5,
    saver::kFish6, saver::kFish7, saver::kFish8, saver::kFish9, saver::kShark, saver::kTurtle;

class MoversTest : public FrameScene {
 protected:
  // Moves the shared generator on until its next value is at least `atLeast`.
  void SeekRandomAtLeast(float atLeast) {
    // A copy of the generator draws the next value without using it up; the shared one moves on
    // only while that value is too small. The next draw after the return is therefore at least
    // atLeast. If no value reaches that bound, the loop does not end.
    for (;;) {
      platform::Random probe = fx.random;
      if (probe.Rnd() >= atLeast) return;
      fx.random.Rnd();
    }
  }
};

// --- the creature cycle ---

struct RouteCase {
  int creature;
  int dx;         // direction of its steps
  int exitLimit;  // the last X at which it is still on stage
  int reentryX;
  int entryLow, entryHigh;
};

std::ostream& operator<<(std::ostream& os, const RouteCase& c) {
  return os << "creature " << c.creature;
}

// The rows must stay in creature order, as OnlyFish4ReseedsTheGenerator looks a creature up at
// index creature - 1. The first row reads: Fish1 swims right, is still on stage at 800, leaves at
// 801 and waits at -200 at a height from -19 to 399.
const RouteCase kRouteCases[] = {
    {kFish1, +1, 800, -200, -19, 399}, {kFish2, +1, 800, -200, -19, 789},
    {kFish3, -1, -200, 805, -19, 399}, {kFish4, +1, 800, -200, -19, 399},
    {kFish5, +1, 800, -200, -19, 399}, {kFish6, -1, -200, 805, -19, 399},
    {kFish7, -1, -200, 805, -19, 399}, {kFish8, -1, -150, 805, 461, 519},
    {kFish9, +1, 805, -150, 461, 519}, {kDolphin, -1, -220, 805, -19, 499},
    {kShark, +1, 805, -255, -19, 499}, {kTurtle, -1, -220, 805, -19, 299},
};

class RouteTest : public MoversTest, public ::testing::WithParamInterface<RouteCase> {};

// At its limit a creature stays; one step past it, it is drawn there once more, then waits
// unseen at its re-entry place.
TEST_P(RouteTest, LeavesOneStepPastItsEdgeAndWaitsAtItsReentryPlace) {
  const RouteCase& r = GetParam();
  // One step short of the limit: Fish1 starts at 799, the first frame takes it to 800, the second
  // to 801 and so out.
  saver::CreatureState& c = Swim(r.creature, r.exitLimit - r.dx, 500);
  // Behaviour 1 keeps Fish8 and Fish9 swimming; with 2, 4 or 5 they would hold still at the edge.
  c.Behaviour = 1;
  c.RestCount = 5;

  form.TegoDDrw1_Frame();
  EXPECT_EQ(X(c.Sprite), r.exitLimit);
  EXPECT_EQ(c.Waiting, 0);
  EXPECT_EQ(Draws(c.Sprite), 1);

  form.TegoDDrw1_Frame();
  EXPECT_EQ(Draws(c.Sprite), 2);
  EXPECT_EQ(c.ExitX, r.exitLimit + r.dx);
  EXPECT_EQ(X(c.Sprite), r.reentryX);
  EXPECT_EQ(Y(c.Sprite), c.EntryY);
  EXPECT_GE(c.EntryY, r.entryLow);
  EXPECT_LE(c.EntryY, r.entryHigh);
  EXPECT_EQ(c.Waiting, -1);
  EXPECT_EQ(c.RestCount, 0);

  Frames(3);
  EXPECT_EQ(Draws(c.Sprite), 2);
  EXPECT_EQ(X(c.Sprite), r.reentryX);
}

// A waiting creature is tested too: one standing beyond its edge is sent to its re-entry
// place, so many re-entries show the whole height range.
TEST_P(RouteTest, EntryHeightsStayInTheirRange) {
  const RouteCase& r = GetParam();
  saver::CreatureState& c = form.Creature[r.creature];
  c.Show = 1;
  int low = 10000, high = -10000;
  for (int i = 0; i < 6000; ++i) {
    // Five steps out: 805 for Fish1, -205 for Fish3. The place is set anew in each round, because
    // the frame moves the sprite to its re-entry place.
    Place(c.Sprite, r.exitLimit + 5 * r.dx, 0);
    form.TegoDDrw1_Frame();
    ASSERT_EQ(X(c.Sprite), r.reentryX);
    low = std::min(low, Y(c.Sprite));
    high = std::max(high, Y(c.Sprite));
  }
  EXPECT_EQ(Draws(c.Sprite), 0);
  // Exact ends, not just bounds. The widest range, Fish2's -19 to 789, has 809 heights, so 6000
  // rounds give about seven hits for each.
  EXPECT_EQ(low, r.entryLow);
  EXPECT_EQ(high, r.entryHigh);
}

INSTANTIATE_TEST_SUITE_P(Creatures, RouteTest, ::testing::ValuesIn(kRouteCases));

TEST_F(MoversTest, ReentryRestartsTheDrift) {
  for (auto [creature, ref] :
       {std::pair{kFish3, 800}, {kFish4, 0}, {kFish5, 0}, {kFish7, 800}, {kDolphin, 800}}) {
    saver::CreatureState& c = form.Creature[creature];
    c.Show = 1;
    c.DriftRefX = 123;
    c.DriftDelta = 7;
    // 2000 or -2000 lies well past the edge on the side by which each one leaves.
    Place(c.Sprite, 2000 * (ref == 0 ? 1 : -1), 0);
    form.TegoDDrw1_Frame();
    EXPECT_EQ(c.DriftRefX, ref) << creature;
    EXPECT_EQ(c.DriftDelta, 0) << creature;
  }
}

TEST_F(MoversTest, HiddenCreatureIsNeverMovedOrDrawn) {
  // Only 1 means shown: 2 and -1 hide a creature just as 0 does, so a switch that holds true as -1
  // would not show it.
  for (saver::Int16 show : {0, 2, -1}) {
    saver::CreatureState& c = Swim(kFish2, 300, 200);
    c.Show = show;
    Frames(5);
    EXPECT_EQ(X(c.Sprite), 300);
    EXPECT_EQ(Draws(c.Sprite), 0);
    // Even standing beyond its edge it is never sent back.
    Place(c.Sprite, 900, 200);
    Frames(1);
    EXPECT_EQ(X(c.Sprite), 900);
    EXPECT_EQ(c.Waiting, 0);
  }
}

TEST_F(MoversTest, SwimmingCreatureAnimatesWhenItsFrameIsDue) {
  saver::CreatureState& c = Swim(kFish1, 300, 200);
  fx.sprites.SetSpriteRate(c.Sprite, 100);
  fx.sprites.SetSpriteFrame(c.Sprite, 1);
  // The rate is a delay in ticks: 99 is one short of 100 and the animation stays on its frame; one
  // tick more and it advances.
  fx.ticks.now += 99;
  Frames(1);
  EXPECT_EQ(fx.sprites.At(c.Sprite)->current, 1);
  fx.ticks.now += 1;
  Frames(1);
  EXPECT_EQ(fx.sprites.At(c.Sprite)->current, 2);
  fx.ticks.now += 100;
  Frames(1);
  EXPECT_EQ(fx.sprites.At(c.Sprite)->current, 3);
  // A waiting creature does not animate, although twice its rate has passed.
  c.Waiting = -1;
  fx.ticks.now += 200;
  Frames(2);
  EXPECT_EQ(fx.sprites.At(c.Sprite)->current, 3);
}

// A step is due once now - lastTick, in unsigned 32-bit arithmetic, has reached speed; a speed of
// 0 or below is due at once. From 0xFFFFFFF0 to 0x0000000A is 16 + 10 = 26 ticks, so speed 26
// steps and 27 does not.
struct PaceCase {
  saver::Int16 speed;
  std::uint32_t lastTick;
  std::uint32_t now;
  bool steps;
};

std::ostream& operator<<(std::ostream& os, const PaceCase& p) {
  return os << "speed " << p.speed << " from " << p.lastTick << " at " << p.now;
}

class PaceTest : public MoversTest, public ::testing::WithParamInterface<PaceCase> {};

// One step at most, whatever time has passed; the 32-bit wrap of the tick count changes
// nothing.
TEST_P(PaceTest, StepsOnceWhenTheDelayHasPassed) {
  const PaceCase& p = GetParam();
  saver::CreatureState& c = Swim(kFish1, 300, 200);
  c.Speed = p.speed;
  c.LastMoveTick = p.lastTick;
  fx.ticks.now = p.now;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(X(c.Sprite), p.steps ? 301 : 300);
  // A step stores the current tick, not the tick at which it was due, so lost time is not made up.
  // Without a step the old tick must stay, or the delay would start over.
  EXPECT_EQ(c.LastMoveTick, p.steps ? p.now : p.lastTick);
  EXPECT_EQ(Draws(c.Sprite), 1);
}

// The last two cases cross the sign bit: 0x80000005 ticks would look negative in signed
// arithmetic, and 0x7FFFFFFF to 0x80007FFE is exactly 32767.
INSTANTIATE_TEST_SUITE_P(Delays, PaceTest,
                         ::testing::Values(PaceCase{0, 5000, 5000, true},
                                           PaceCase{-3, 5000, 5000, true},
                                           PaceCase{10, 5000, 5009, false},
                                           PaceCase{10, 5000, 5010, true},
                                           PaceCase{10, 5000, 900000, true},
                                           PaceCase{26, 0xFFFFFFF0u, 0x0000000Au, true},
                                           PaceCase{27, 0xFFFFFFF0u, 0x0000000Au, false},
                                           PaceCase{20, 0, 0x80000005u, true},
                                           PaceCase{32767, 0x7FFFFFFFu, 0x80007FFEu, true}));

// The count wraps to 0 after 256 of the 500 ticks. At 5 ticks a frame and a delay of 10, a step
// falls on every second frame: 50 steps, from -100 to -50.
TEST_F(MoversTest, KeepsItsPaceAcrossTheTickWrap) {
  saver::CreatureState& c = Swim(kFish1, -100, 200);
  c.Speed = 10;
  fx.ticks.now = 0xFFFFFF00u;
  c.LastMoveTick = fx.ticks.now;
  for (int i = 0; i < 100; ++i) {
    fx.ticks.now += 5;
    form.TegoDDrw1_Frame();
  }
  EXPECT_EQ(X(c.Sprite), -50);
}

// --- drifting movers ---

struct DriftCase {
  int creature;
  int dx;
  int period;  // pixels sideways per vertical pixel
  int dy;      // screen direction of the vertical step: +1 sinks, -1 rises
};

std::ostream& operator<<(std::ostream& os, const DriftCase& d) {
  return os << "creature " << d.creature;
}

const DriftCase kDriftCases[] = {
    {kFish3, -1, 3, +1},  {kFish4, +1, 26, +1},  {kFish5, +1, 6, +1},
    {kFish7, -1, 11, +1}, {kDolphin, -1, 3, -1},
};

class DriftTest : public MoversTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(DriftTest, MovesOnePixelVerticallyPerPeriod) {
  const DriftCase& d = GetParam();
  saver::CreatureState& c = Swim(d.creature, 400, 300);
  // Starting the reference at the sprite's own X makes the first period a full one, so Fish4 sinks
  // at steps 26, 52 and 78 and ends at X 478.
  c.DriftRefX = 400;
  std::vector<int> stepsWithVerticalMove;
  for (int step = 1; step <= 3 * d.period; ++step) {
    const int before = Y(c.Sprite);
    form.TegoDDrw1_Frame();
    if (Y(c.Sprite) != before) {
      EXPECT_EQ(Y(c.Sprite) - before, d.dy);
      stepsWithVerticalMove.push_back(step);
    }
  }
  EXPECT_EQ(stepsWithVerticalMove, (std::vector<int>{d.period, 2 * d.period, 3 * d.period}));
  EXPECT_EQ(X(c.Sprite), 400 + 3 * d.period * d.dx);
}

INSTANTIATE_TEST_SUITE_P(Movers, DriftTest, ::testing::ValuesIn(kDriftCases));

// From their starting references, the right swimmers swim level until they pass x 25 and 5,
// and the left swimmers start to drift right after crossing x 800.
TEST_F(MoversTest, FirstDriftDependsOnTheStartingReference) {
  // Drift is due one period past the reference, counted in the swimming direction: 0 + 26 = 26 for
  // Fish4, 800 - 11 = 789 for Fish7. A start at -200 does not count as 200 away, since it lies
  // behind the reference.
  for (auto [creature, startX, ref, firstDriftX] : {std::tuple{kFish4, -200, 0, 26},
                                                    {kFish5, -200, 0, 6},
                                                    {kFish3, 805, 800, 797},
                                                    {kFish7, 805, 800, 789},
                                                    {kDolphin, 805, 800, 797}}) {
    saver::CreatureState& c = Swim(creature, startX, 200);
    c.DriftRefX = static_cast<saver::Int16>(ref);
    for (int step = 0; step < 300 && Y(c.Sprite) == 200; ++step) form.TegoDDrw1_Frame();
    EXPECT_EQ(X(c.Sprite), firstDriftX) << creature;
    // The reference moves up to the place of the drift, which starts the next period.
    EXPECT_EQ(c.DriftRefX, firstDriftX) << creature;
    c.Show = 0;
  }
}

// --- the bottom fish ---

TEST_F(MoversTest, SinkingFish8AtTheLimitShows511AfterEveryStep) {
  // Behaviour 6 sinks one pixel a step, and the limit is 510. Fish8 is checked before it sinks:
  // from 511 it is put back to 510 and sinks to 511 again, so 511 is what shows.
  saver::CreatureState& c = Swim(kFish8, 600, 505);
  c.Behaviour = 6;
  std::vector<int> ys;
  for (int i = 0; i < 10; ++i) {
    form.TegoDDrw1_Frame();
    ys.push_back(Y(c.Sprite));
  }
  EXPECT_EQ(ys, (std::vector<int>{506, 507, 508, 509, 510, 511, 511, 511, 511, 511}));
}

// Fish9 takes its reading first, then sinks, and is put back if the reading was beyond 510. From
// 510 it therefore reaches 511, and from 511 it goes to 512 and back to 510 within one step.
TEST_F(MoversTest, SinkingFish9AtTheLimitAlternates511And510) {
  saver::CreatureState& c = Swim(kFish9, 100, 508);
  c.Behaviour = 6;
  std::vector<int> ys;
  for (int i = 0; i < 8; ++i) {
    form.TegoDDrw1_Frame();
    ys.push_back(Y(c.Sprite));
  }
  EXPECT_EQ(ys, (std::vector<int>{509, 510, 511, 510, 511, 510, 511, 510}));
}

// Fish8 is put back before it rises; Fish9 rises and is then put back by its earlier reading.
TEST_F(MoversTest, RisingBottomFishBelowTheLimit) {
  saver::CreatureState& f8 = Swim(kFish8, 600, 519);
  saver::CreatureState& f9 = Swim(kFish9, 100, 519);
  f8.Behaviour = 3;
  f9.Behaviour = 3;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Y(f8.Sprite), 509);
  EXPECT_EQ(Y(f9.Sprite), 510);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Y(f8.Sprite), 508);
  EXPECT_EQ(Y(f9.Sprite), 509);
}

// Behaviours 2, 4 and 5 are pauses. The step that first finds one still moves the fish and sets
// Paused, so the hold begins one step later. Leaving lags in the same way: of the two frames after
// the return to 1, only the second moves the fish.
TEST_F(MoversTest, PausingBottomFishHoldsItsPlaceFromTheNextStep) {
  for (auto [creature, dx] : {std::pair{kFish8, -1}, {kFish9, +1}}) {
    for (saver::Int16 behaviour : {2, 4, 5}) {
      saver::CreatureState& c = Swim(creature, 400, 500);
      c.Behaviour = behaviour;
      c.Paused = 0;
      form.TegoDDrw1_Frame();
      EXPECT_EQ(X(c.Sprite), 400 + dx);
      EXPECT_EQ(c.Paused, -1);
      Frames(3);
      EXPECT_EQ(X(c.Sprite), 400 + dx);
      EXPECT_EQ(Y(c.Sprite), 500);
      c.Behaviour = 1;
      Frames(2);
      EXPECT_EQ(X(c.Sprite), 400 + 2 * dx);
      EXPECT_EQ(c.Paused, 0);
      c.Show = 0;
    }
  }
}

// After sinking, Fish8 picks from 1 to 5 and so does not sink twice running. Otherwise the range
// is 1 to 6, for Fish9 even after sinking.
struct RepickCase {
  int creature;
  saver::Int16 behaviour;
  saver::Int16 picked;  // with a random value above 5/6
};

std::ostream& operator<<(std::ostream& os, const RepickCase& r) {
  return os << "creature " << r.creature << " behaviour " << r.behaviour;
}

class RepickTest : public MoversTest, public ::testing::WithParamInterface<RepickCase> {};

TEST_P(RepickTest, PicksTheNextBehaviourWhenTheCountIsThree) {
  const RepickCase& p = GetParam();
  saver::CreatureState& c = Swim(p.creature, 400, 500);
  c.Behaviour = p.behaviour;
  c.BehaviourCount = 3;
  // 0.84 lies in the top fifth and in the top sixth, so the highest number comes out whichever
  // range applies. This must come right before the frame, as a draw in between would use the value
  // up.
  SeekRandomAtLeast(0.84f);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(c.Behaviour, p.picked);
  EXPECT_EQ(c.BehaviourCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Movers, RepickTest,
                         ::testing::Values(RepickCase{kFish8, 6, 5}, RepickCase{kFish8, 1, 6},
                                           RepickCase{kFish8, 3, 6}, RepickCase{kFish9, 6, 6},
                                           RepickCase{kFish9, 2, 6}));

TEST_F(MoversTest, RepicksCoverTheirWholeRange) {
  saver::CreatureState& f8 = Swim(kFish8, 400, 500);
  saver::CreatureState& f9 = Swim(kFish9, 400, 500);
  std::set<int> after8Sink, after9Sink;
  for (int i = 0; i < 600; ++i) {
    // Behaviour, count and place are put back in each round, since a pick changes the first,
    // clears the second, and the step moves the fish.
    f8.Behaviour = 6;
    f9.Behaviour = 6;
    f8.BehaviourCount = 3;
    f9.BehaviourCount = 3;
    Place(f8.Sprite, 400, 500);
    Place(f9.Sprite, 400, 500);
    form.TegoDDrw1_Frame();
    after8Sink.insert(f8.Behaviour);
    after9Sink.insert(f9.Behaviour);
  }
  EXPECT_EQ(after8Sink, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(after9Sink, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The count must be exactly 3: 4 and 5 bring no pick either. The unchanged generator state shows
// that nothing was drawn, which a pick of the same behaviour would hide.
TEST_F(MoversTest, NoRepickBeforeTheCountIsThree) {
  saver::CreatureState& c = Swim(kFish8, 400, 500);
  c.Behaviour = 3;
  const auto state = fx.random.State();
  for (saver::Int16 count : {0, 1, 2, 4, 5}) {
    c.BehaviourCount = count;
    form.TegoDDrw1_Frame();
    EXPECT_EQ(c.Behaviour, 3);
    EXPECT_EQ(c.BehaviourCount, count);
  }
  EXPECT_EQ(fx.random.State(), state);
}

// --- the random generator ---

TEST_F(MoversTest, OnlyFish4ReseedsTheGenerator) {
  fx.seconds.now = 61234.5;
  for (int creature = kFish1; creature <= kTurtle; ++creature) {
    saver::CreatureState& c = form.Creature[creature];
    c.Show = 1;
    // A copy moved on by one draw is the state a plain re-entry must leave, so this also pins that
    // a re-entry takes exactly one value.
    platform::Random oneDrawOn = fx.random;
    oneDrawOn.Rnd();
    const RouteCase& r = kRouteCases[creature - 1];
    Place(c.Sprite, r.exitLimit + 5 * r.dx, 0);
    form.TegoDDrw1_Frame();
    if (creature == kFish4) {
      EXPECT_NE(fx.random.State(), oneDrawOn.State());
    } else {
      EXPECT_EQ(fx.random.State(), oneDrawOn.State()) << creature;
    }
    c.Show = 0;
  }
}

// Two runs agree until Fish4 first comes back; then their clocks part them.
TEST(RunsTest, DrawTheSameValuesUntilFish4Reenters) {
  // Two scenes are needed side by side, so the fixture is built by hand: the using lines open up
  // its members, and the empty TestBody supplies the pure virtual that would bar an instance.
  // GoogleTest does not run these objects, so it does not call SetUp on them.
  struct Run : FrameScene {
    using FrameScene::form;
    using FrameScene::fx;
    void TestBody() override {}
    std::vector<int> Reentries(int creature, int times) {
      saver::CreatureState& c = form.Creature[creature];
      c.Show = 1;
      std::vector<int> ys;
      for (int i = 0; i < times; ++i) {
        // -300 suits left swimmers only, such as Fish6; Fish4 swims right and needs a place past
        // 800.
        Place(c.Sprite, creature == kFish4 ? 900 : -300, 0);
        form.TegoDDrw1_Frame();
        ys.push_back(c.EntryY);
      }
      c.Show = 0;
      return ys;
    }
  };
  Run first, second;
  first.fx.seconds.now = 45296.25;
  second.fx.seconds.now = 45296.75;
  EXPECT_EQ(first.Reentries(kFish6, 20), second.Reentries(kFish6, 20));
  // One re-entry of Fish4 reseeds each run from its own clock, so Fish6's later heights differ.
  first.Reentries(kFish4, 1);
  second.Reentries(kFish4, 1);
  EXPECT_NE(first.Reentries(kFish6, 20), second.Reentries(kFish6, 20));
}

// --- the dark fish ---

struct DarkRouteCase {
  int k;
  int dx;
  int exitLimit;
  int reentryX;
};

std::ostream& operator<<(std::ostream& os, const DarkRouteCase& d) {
  return os << "dark fish " << d.k;
}

class DarkFishTest : public MoversTest, public ::testing::WithParamInterface<DarkRouteCase> {
 protected:
  void SetUp() override { form.ColorFish = 1; }
};

TEST_P(DarkFishTest, LeavesPastItsEdgeAndComesBackAtTheOtherSide) {
  const DarkRouteCase& d = GetParam();
  const int sprite = form.Creature[saver::DarkFish(d.k)].Sprite;
  form.Creature[saver::DarkFish(d.k)].Waiting = 0;
  form.Creature[saver::DarkFish(d.k)].RestCount = 9;
  Place(sprite, d.exitLimit - d.dx, 100);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(X(sprite), d.exitLimit);
  EXPECT_EQ(form.Creature[saver::DarkFish(d.k)].Waiting, 0);

  // Dark fish have a fixed delay of 27 ticks; without moving the clock, the second frame would
  // draw but not step.
  fx.ticks.now += 27;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Draws(sprite), 2);
  EXPECT_EQ(form.Creature[saver::DarkFish(d.k)].ExitX, d.exitLimit + d.dx);
  EXPECT_EQ(X(sprite), d.reentryX);
  EXPECT_EQ(Y(sprite), form.Creature[saver::DarkFish(d.k)].EntryY);
  EXPECT_GE(form.Creature[saver::DarkFish(d.k)].EntryY, -4);
  EXPECT_LE(form.Creature[saver::DarkFish(d.k)].EntryY, 274);
  EXPECT_EQ(form.Creature[saver::DarkFish(d.k)].Waiting, -1);
  EXPECT_EQ(form.Creature[saver::DarkFish(d.k)].RestCount, 0);

  // The clock moves on again, so it is the waiting and not the delay that keeps the fish still.
  fx.ticks.now += 27;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Draws(sprite), 2);
  EXPECT_EQ(X(sprite), d.reentryX);
}

INSTANTIATE_TEST_SUITE_P(Fish, DarkFishTest,
                         ::testing::Values(DarkRouteCase{1, +1, 800, -200},
                                           DarkRouteCase{2, -1, -50, 801},
                                           DarkRouteCase{3, -1, -50, 801},
                                           DarkRouteCase{4, +1, 800, -200},
                                           DarkRouteCase{5, +1, 800, -200}));

// At 26 ticks after the last move nothing happens, at 27 the fish steps, and a further frame on
// the same tick does not step again. Each of the three frames draws it, due or not.
TEST_F(MoversTest, DarkFishStepsEvery27Milliseconds) {
  form.ColorFish = 1;
  form.Creature[saver::DarkFish(1)].Waiting = 0;
  const int sprite = form.Creature[saver::DarkFish(1)].Sprite;
  Place(sprite, 100, 100);
  fx.ticks.now = 10000;
  form.Creature[saver::DarkFish(1)].LastMoveTick = 10000 - 26;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(X(sprite), 100);
  fx.ticks.now += 1;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(X(sprite), 101);
  EXPECT_EQ(form.Creature[saver::DarkFish(1)].LastMoveTick, 10000u + 1);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(X(sprite), 101);
  EXPECT_EQ(Draws(sprite), 3);
}

// --- bubbles ---

class BubbleTest : public MoversTest {
 protected:
  void SetUp() override {
    form.Bubbles = 1;
    form.BubSpeed = 0;
  }
};

// Streams 1, 2 and 3 stand for the sprites Bubble2, Bubble4 and Bubble6. The rise is in pixels per
// step, and both column ends are included.
struct StreamCase {
  int stream;
  int rise;
  int columnLow, columnHigh;
};

std::ostream& operator<<(std::ostream& os, const StreamCase& c) {
  return os << "stream " << c.stream;
}

class StreamTest : public BubbleTest, public ::testing::WithParamInterface<StreamCase> {
 protected:
  int Sprite(int i) const {
    switch (GetParam().stream) {
      case 1:
        return form.Bubble2Sprite[i];
      case 2:
        return form.Bubble4Sprite[i];
      default:
        return form.Bubble6Sprite[i];
    }
  }
  int Count() const { return GetParam().stream == 3 ? 100 : 150; }
  saver::Int16 Column() const {
    switch (GetParam().stream) {
      case 1:
        return form.Bubble2X;
      case 2:
        return form.Bubble4X;
      default:
        return form.Bubble6X;
    }
  }
};

// A bubble that rose above the top is recycled at its next step, not at the step that took
// it there.
TEST_P(StreamTest, RecyclesAtTheNextStepAfterRisingAboveTheTop) {
  const StreamCase& s = GetParam();
  // Keeps the other bubbles at mid-height, so bubble 1 is the only one recycled and Column() is
  // its column.
  for (int i = 2; i <= Count(); ++i) Place(Sprite(i), 300, 300);
  const int bubble = Sprite(1);
  // Chosen to land on -1: 1 - 2 for the first two streams, 0 - 1 for the third.
  Place(bubble, 300, s.rise - 1);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Y(bubble), -1);
  EXPECT_NEAR(X(bubble), 300, 1);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Y(bubble), 601);
  EXPECT_EQ(X(bubble), Column());
  EXPECT_GE(X(bubble), s.columnLow);
  EXPECT_LE(X(bubble), s.columnHigh);
}

// 2000 recycled bubbles share at most 16 columns. Comparing sets demands every column of the range
// and forbids any outside it.
TEST_P(StreamTest, RecycledColumnsCoverTheirRange) {
  const StreamCase& s = GetParam();
  std::set<int> columns;
  for (int round = 0; round < 20; ++round) {
    for (int i = 1; i <= 100; ++i) Place(Sprite(i), 300, -1);
    form.TegoDDrw1_Frame();
    for (int i = 1; i <= 100; ++i) columns.insert(X(Sprite(i)));
  }
  std::set<int> want;
  for (int c = s.columnLow; c <= s.columnHigh; ++c) want.insert(c);
  EXPECT_EQ(columns, want);
}

// Each step wobbles a bubble by at most one pixel, in both directions and not at all.
TEST_P(StreamTest, WobblesSidewaysByAtMostOnePixel) {
  std::set<int> moves;
  for (int i = 1; i <= 100; ++i) Place(Sprite(i), 300, 300);
  form.TegoDDrw1_Frame();
  for (int i = 1; i <= 100; ++i) {
    moves.insert(X(Sprite(i)) - 300);
    EXPECT_EQ(Y(Sprite(i)), 300 - GetParam().rise);
  }
  EXPECT_EQ(moves, (std::set<int>{-1, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamTest,
                         ::testing::Values(StreamCase{1, 2, 50, 65}, StreamCase{2, 2, 50, 65},
                                           StreamCase{3, 1, 50, 60}));

// Unlike the stream bubbles, a big bubble is sent back in the very step that reaches -600: from
// -599 it shows at 600 after one frame. It also keeps its X, having no wobble.
TEST_F(BubbleTest, BigBubblesGoBackTo600AtMinus600) {
  Place(form.BigBubble1Sprite, 15, -598);
  Place(form.BigBubble2Sprite, 15, -599);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Y(form.BigBubble1Sprite), -599);
  EXPECT_EQ(Y(form.BigBubble2Sprite), 600);
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Y(form.BigBubble1Sprite), 600);
  EXPECT_EQ(Y(form.BigBubble2Sprite), 599);
  EXPECT_EQ(X(form.BigBubble1Sprite), 15);
  EXPECT_EQ(X(form.BigBubble2Sprite), 15);
}

TEST_F(BubbleTest, EachPartKeepsItsOwnPaceAndIsDrawnEvenWhenNotDue) {
  form.BubSpeed = 10;
  fx.ticks.now = 5000;
  // The order is Bubble2, Bubble4, Bubble6, then the two big ones. At tick 5000 with a delay of
  // 10, the parts last moved at 4990 are due and 4991 is one tick short, so only Bubble4 and the
  // first big bubble step.
  form.BubbleLastTick = {5000, 4990, 4991, 4990, 5000};
  for (int sprite :
       {form.Bubble2Sprite[1], form.Bubble4Sprite[1], form.Bubble6Sprite[1],
        static_cast<int>(form.BigBubble1Sprite), static_cast<int>(form.BigBubble2Sprite)}) {
    Place(sprite, 50, 300);
  }
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Y(form.Bubble2Sprite[1]), 300);
  EXPECT_EQ(Y(form.Bubble4Sprite[1]), 298);
  EXPECT_EQ(Y(form.Bubble6Sprite[1]), 300);
  EXPECT_EQ(Y(form.BigBubble1Sprite), 299);
  EXPECT_EQ(Y(form.BigBubble2Sprite), 300);
  // Parts that were not due keep their old tick; storing the new one would put off their step.
  EXPECT_EQ(form.BubbleLastTick, (std::array<std::uint32_t, 5>{5000, 5000, 4991, 5000, 5000}));
  EXPECT_EQ(Draws(form.Bubble2Sprite[1]), 1);
  EXPECT_EQ(Draws(form.BigBubble2Sprite), 1);
}

TEST_F(BubbleTest, ZeroSpeedStepsEveryFrame) {
  Place(form.Bubble6Sprite[7], 50, 300);
  Place(form.BigBubble1Sprite, 15, 300);
  Frames(5);
  EXPECT_EQ(Y(form.Bubble6Sprite[7]), 295);
  EXPECT_EQ(Y(form.BigBubble1Sprite), 295);
}

}  // namespace
}  // namespace corv::testing
