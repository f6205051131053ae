#include <cmath>

#include "saver/Form1.h"

namespace corv::saver {

namespace {

// Where a creature leaves the screen and where it comes back.
struct CreatureRoute {
  bool swimsLeft;  // exits when its X falls below exitLimit, else when it rises above
  int exitLimit;
  int reentryX;
  double entrySpan;  // EntryY = floor(r * entrySpan + entryBase)
  double entryBase;
  bool drifts;  // the drifting movers start over from driftRefX at each re-entry
  Int16 driftRefX;
};

constexpr CreatureRoute kRoutes[kCreatureCount + 1] = {
    {},
    {false, 800, -200, -419, 400, false, 0},  // Fish1
    {false, 800, -200, -809, 790, false, 0},  // Fish2
    {true, -200, 805, -419, 400, true, 800},  // Fish3
    {false, 800, -200, -419, 400, true, 0},   // Fish4
    {false, 800, -200, -419, 400, true, 0},   // Fish5
    {true, -200, 805, -419, 400, false, 0},   // Fish6
    {true, -200, 805, -419, 400, true, 800},  // Fish7
    {true, -150, 805, -59, 520, false, 0},    // Fish8
    {false, 805, -150, -59, 520, false, 0},   // Fish9
    {true, -220, 805, -519, 500, true, 800},  // Dolphin
    {false, 805, -255, -519, 500, false, 0},  // Shark
    {true, -220, 805, -319, 300, false, 0},   // Turtle
};

bool HasLeft(const CreatureRoute& route, Int16 x) {
  return route.swimsLeft ? x < route.exitLimit : x > route.exitLimit;
}

constexpr Int16 kDarkFishDelay = 27;
// A bottom fish found below this line at the start of its step is put back on it.
constexpr int kBottomLimitY = 510;
constexpr int kBubbleRecycleY = 601;

}  // namespace

// Wrap-safe: the unsigned difference stays right across the 32-bit wrap of the tick count.
bool Form1::StepDue(std::uint32_t lastTick, Int16 delay) {
  if (delay <= 0) return true;
  const std::uint32_t elapsed = svc_.ticks.GetTickCount() - lastTick;
  return elapsed >= static_cast<std::uint32_t>(delay);
}

// floor(r * span + base) in double precision, so that r just below 1 never reaches the
// excluded end of the range.
Int16 Form1::RandomWhole(double span, double base) {
  const double r = svc_.random.Rnd();
  return static_cast<Int16>(std::floor(r * span + base));
}

void Form1::CreatureBlock(int creature) {
  CreatureState& c = Creature[creature];
  if (c.Show != 1) return;
  if (c.Waiting == 0) {
    if (StepDue(c.LastMoveTick, c.Speed)) {
      MoveCreature(creature);
      c.LastMoveTick = svc_.ticks.GetTickCount();
    }
    if (svc_.sprites.FrameDue(c.Sprite)) svc_.sprites.NextFrame(c.Sprite);
    svc_.sprites.DrawSprite(c.Sprite);
  }
  const CreatureRoute& route = kRoutes[creature];
  c.ExitX = static_cast<Int16>(svc_.sprites.GetSpriteX(c.Sprite));
  if (!HasLeft(route, c.ExitX)) return;
  svc_.sprites.SetSpriteX(c.Sprite, route.reentryX);
  // The only reseed: until Fish4 first comes back, every run draws the same values.
  if (creature == kFish4) svc_.random.Randomize(svc_.seconds.Seconds());
  c.EntryY = RandomWhole(route.entrySpan, route.entryBase);
  svc_.sprites.SetSpriteY(c.Sprite, c.EntryY);
  c.RestCount = 0;
  c.Waiting = -1;
  if (route.drifts) {
    c.DriftDelta = 0;
    c.DriftRefX = route.driftRefX;
  }
}

void Form1::MoveCreature(int creature) {
  switch (creature) {
    case kFish1:
      MoveFish1();
      break;
    case kFish2:
      MoveFish2();
      break;
    case kFish3:
      MoveFish3();
      break;
    case kFish4:
      MoveFish4();
      break;
    case kFish5:
      MoveFish5();
      break;
    case kFish6:
      MoveFish6();
      break;
    case kFish7:
      MoveFish7();
      break;
    case kFish8:
      MoveFish8();
      break;
    case kFish9:
      MoveFish9();
      break;
    case kDolphin:
      MoveDolphin();
      break;
    case kShark:
      MoveShark();
      break;
    case kTurtle:
      MoveTurtle();
      break;
    default:
      break;
  }
}

void Form1::DarkFishBlock(Int16 whichDarkFish) {
  const int k = whichDarkFish;
  const SpriteId sprite = DarkFishSprite[k];
  if (DarkFishWaiting[k] == 0) {
    if (StepDue(DarkFishLastMoveTick[k], kDarkFishDelay)) {
      MoveDarkFish(whichDarkFish);
      DarkFishLastMoveTick[k] = svc_.ticks.GetTickCount();
    }
    if (svc_.sprites.FrameDue(sprite)) svc_.sprites.NextFrame(sprite);
    svc_.sprites.DrawSprite(sprite);
  }
  DarkFishX[k] = static_cast<Int16>(svc_.sprites.GetSpriteX(sprite));
  const bool swimsLeft = k == 2 || k == 3;
  if (swimsLeft ? DarkFishX[k] < -50 : DarkFishX[k] > 800) {
    svc_.sprites.SetSpriteX(sprite, swimsLeft ? 801 : -200);
    DarkFishY[k] = RandomWhole(-279, 275);
    svc_.sprites.SetSpriteY(sprite, DarkFishY[k]);
    DarkFishRestCount[k] = 0;
    DarkFishWaiting[k] = -1;
  }
}

void Form1::BubbleBlock() {
  const auto part = [this](int p, auto&& move, const SpriteId* sprites, int count) {
    if (StepDue(BubbleLastTick[p], BubSpeed)) {
      move();
      BubbleLastTick[p] = svc_.ticks.GetTickCount();
    }
    for (int b = 0; b < count; ++b) svc_.sprites.DrawSprite(sprites[b]);
  };
  const SpriteId bigBubble1 = BigBubble1Sprite;
  const SpriteId bigBubble2 = BigBubble2Sprite;
  part(
      0, [this] { MoveBub1(); }, &Bubble2Sprite[1], 150);
  part(
      1, [this] { MoveBub2(); }, &Bubble4Sprite[1], 150);
  part(
      2, [this] { MoveBub3(); }, &Bubble6Sprite[1], 100);
  part(
      3, [this] { MoveBub4(); }, &bigBubble1, 1);
  part(
      4, [this] { MoveBub5(); }, &bigBubble2, 1);
}

// --- creature movers ---

void Form1::MoveStraight(int creature, int dx) {
  svc_.sprites.MoveSpriteX(Creature[creature].Sprite, dx);
}

// A drifting creature moves one pixel up or down each time it has gone far enough sideways
// since its last vertical step.
void Form1::MoveDrifting(int creature, int dx, int dy, bool (*passes)(Int16 driftDelta)) {
  CreatureState& c = Creature[creature];
  svc_.sprites.MoveSpriteX(c.Sprite, dx);
  c.StepX = static_cast<Int16>(svc_.sprites.GetSpriteX(c.Sprite));
  c.DriftDelta = static_cast<Int16>(c.StepX - c.DriftRefX);
  if (passes(c.DriftDelta)) {
    c.DriftDelta = 0;
    c.DriftRefX = static_cast<Int16>(svc_.sprites.GetSpriteX(c.Sprite));
    svc_.sprites.MoveSpriteY(c.Sprite, dy);
  }
}

void Form1::MoveFish1() { MoveStraight(kFish1, +1); }
void Form1::MoveFish2() { MoveStraight(kFish2, +1); }
void Form1::MoveFish3() {
  MoveDrifting(kFish3, -1, -1, [](Int16 d) { return d < -2; });
}
void Form1::MoveFish4() {
  MoveDrifting(kFish4, +1, -1, [](Int16 d) { return d > 25; });
}
void Form1::MoveFish5() {
  MoveDrifting(kFish5, +1, -1, [](Int16 d) { return d > 5; });
}
void Form1::MoveFish6() { MoveStraight(kFish6, -1); }
void Form1::MoveFish7() {
  MoveDrifting(kFish7, -1, -1, [](Int16 d) { return d < -10; });
}
void Form1::MoveDolphin() {
  MoveDrifting(kDolphin, -1, +1, [](Int16 d) { return d < -2; });
}
void Form1::MoveShark() { MoveStraight(kShark, +1); }
void Form1::MoveTurtle() { MoveStraight(kTurtle, -1); }

void Form1::MoveDarkFish(Int16 WhichDarkFish) {
  const int dx = WhichDarkFish == 2 || WhichDarkFish == 3 ? -1 : +1;
  svc_.sprites.MoveSpriteX(DarkFishSprite[WhichDarkFish], dx);
}

// Uses the Y read at the start of the step, before any vertical move of that step.
void Form1::KeepAboveBottomLimit(CreatureState& fish) {
  if (fish.StepY > kBottomLimitY) svc_.sprites.SetSpriteY(fish.Sprite, kBottomLimitY);
}

// Fish8 checks the limit before its vertical move, so a sinking Fish8 at the limit always
// shows one pixel below it; after a sink it never picks sinking again straight away.
void Form1::MoveFish8() {
  CreatureState& f = Creature[kFish8];
  if (f.Paused == 0) svc_.sprites.MoveSpriteX(f.Sprite, -1);
  f.StepY = static_cast<Int16>(svc_.sprites.GetSpriteY(f.Sprite));
  const Int16 behaviour = f.Behaviour;
  switch (behaviour) {
    case 1:
      f.Paused = 0;
      KeepAboveBottomLimit(f);
      break;
    case 2:
    case 4:
    case 5:
      f.Paused = -1;
      KeepAboveBottomLimit(f);
      break;
    case 3:
      f.Paused = 0;
      KeepAboveBottomLimit(f);
      svc_.sprites.MoveSpriteY(f.Sprite, +1);
      break;
    case 6:
      f.Paused = 0;
      KeepAboveBottomLimit(f);
      svc_.sprites.MoveSpriteY(f.Sprite, -1);
      break;
    default:
      break;
  }
  if (f.BehaviourCount == 3) {
    f.Behaviour = behaviour == 6 ? RandomWhole(5, 1) : RandomWhole(6, 1);
    f.BehaviourCount = 0;
  }
}

// Fish9 checks the limit after its vertical move, with the Y read before it.
void Form1::MoveFish9() {
  CreatureState& f = Creature[kFish9];
  if (f.Paused == 0) svc_.sprites.MoveSpriteX(f.Sprite, +1);
  f.StepY = static_cast<Int16>(svc_.sprites.GetSpriteY(f.Sprite));
  switch (f.Behaviour) {
    case 1:
      f.Paused = 0;
      break;
    case 2:
    case 4:
    case 5:
      f.Paused = -1;
      break;
    case 3:
      f.Paused = 0;
      svc_.sprites.MoveSpriteY(f.Sprite, +1);
      break;
    case 6:
      f.Paused = 0;
      svc_.sprites.MoveSpriteY(f.Sprite, -1);
      break;
    default:
      break;
  }
  KeepAboveBottomLimit(f);
  if (f.BehaviourCount == 3) {
    f.Behaviour = RandomWhole(6, 1);
    f.BehaviourCount = 0;
  }
}

// --- bubble movers ---

// Each bubble rises, wobbles sideways at random, and one that was already above the top
// edge before this step starts again below the screen at a fresh column of its stream.
void Form1::MoveBubbleStream(const SpriteId* first, int count, int rise, double columnSpan,
                             Int16& column) {
  for (int b = 0; b < count; ++b) {
    const SpriteId bubble = first[b];
    const int y = svc_.sprites.GetSpriteY(bubble);
    svc_.sprites.MoveSpriteY(bubble, rise);
    const int jitter = static_cast<int>(std::floor(double{svc_.random.Rnd()} * 6));
    if (jitter == 0 || jitter == 2) {
      svc_.sprites.MoveSpriteX(bubble, +1);
    } else if (jitter == 1 || jitter == 3) {
      svc_.sprites.MoveSpriteX(bubble, -1);
    }
    if (y < 0) {
      column = RandomWhole(columnSpan, 50);
      svc_.sprites.SetSpriteX(bubble, column);
      svc_.sprites.SetSpriteY(bubble, kBubbleRecycleY);
    }
  }
}

void Form1::MoveBub1() { MoveBubbleStream(&Bubble2Sprite[1], 150, 2, 16, Bubble2X); }
void Form1::MoveBub2() { MoveBubbleStream(&Bubble4Sprite[1], 150, 2, 16, Bubble4X); }
void Form1::MoveBub3() { MoveBubbleStream(&Bubble6Sprite[1], 100, 1, 11, Bubble6X); }

// A big bubble climbs 1200 pixels per cycle: from 600 up to -600, then back to 600.
void Form1::MoveBigBubble(SpriteId sprite) {
  svc_.sprites.MoveSpriteY(sprite, +1);
  if (svc_.sprites.GetSpriteY(sprite) <= -600) svc_.sprites.SetSpriteY(sprite, 600);
}

void Form1::MoveBub4() { MoveBigBubble(BigBubble1Sprite); }
void Form1::MoveBub5() { MoveBigBubble(BigBubble2Sprite); }

}  // namespace corv::saver
