#include <array>
#include <cmath>

#include "saver/Form1.h"
#include "saver/Scene.h"

namespace corv::saver {

namespace {

// A creature has left once its X is past its exit limit on the side it swims to.
bool HasLeft(const CreatureRow& row, Int16 x) {
  return row.dx < 0 ? x < row.route.exitLimit : x > row.route.exitLimit;
}

// A drift step is due once the X has gone past the threshold on the side the creature swims to.
bool PassesDrift(const CreatureRow& row, Int16 driftDelta) {
  return row.dx < 0 ? driftDelta < row.drift.threshold : driftDelta > row.drift.threshold;
}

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
  const CreatureRow& row = RowOf(creature);
  c.ExitX = static_cast<Int16>(svc_.sprites.GetSpriteX(c.Sprite));
  if (!HasLeft(row, c.ExitX)) return;
  svc_.sprites.SetSpriteX(c.Sprite, row.route.reentryX);
  // The only reseed: until Fish4 first comes back, every run draws the same values.
  if (row.reseeds) svc_.random.Randomize(svc_.seconds.Seconds());
  c.EntryY = RandomWhole(row.route.entrySpan, row.route.entryBase);
  svc_.sprites.SetSpriteY(c.Sprite, c.EntryY);
  c.RestCount = 0;
  c.Waiting = -1;
  if (row.drift.dy != 0) {
    c.DriftDelta = 0;
    c.DriftRefX = row.drift.refX;
  }
}

// The creatures of a layer, back to front.
void Form1::CreatureLayer(Layer layer) {
  for (int row : kCreatureLayers.In(layer)) CreatureBlock(row + kFish1);
}

// Each creature of the creature set has its own mover; the dark fish share one.
void Form1::MoveCreature(int creature) {
  using Mover = void (Form1::*)();
  static constexpr std::array<Mover, kCreatureCount> kMovers = {
      &Form1::MoveFish1, &Form1::MoveFish2,   &Form1::MoveFish3, &Form1::MoveFish4,
      &Form1::MoveFish5, &Form1::MoveFish6,   &Form1::MoveFish7, &Form1::MoveFish8,
      &Form1::MoveFish9, &Form1::MoveDolphin, &Form1::MoveShark, &Form1::MoveTurtle,
  };
  if (creature <= kCreatureCount) {
    const Mover mover = kMovers[creature - kFish1];
    (this->*mover)();
  } else {
    MoveDarkFish(static_cast<Int16>(creature - kDarkFish1 + 1));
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

// One step sideways; a drifting creature also moves one pixel up or down each time it has gone
// far enough sideways since its last vertical step.
void Form1::MoveSwimmer(int creature) {
  CreatureState& c = Creature[creature];
  const CreatureRow& row = RowOf(creature);
  svc_.sprites.MoveSpriteX(c.Sprite, row.dx);
  if (row.drift.dy == 0) return;
  c.StepX = static_cast<Int16>(svc_.sprites.GetSpriteX(c.Sprite));
  c.DriftDelta = static_cast<Int16>(c.StepX - c.DriftRefX);
  if (PassesDrift(row, c.DriftDelta)) {
    c.DriftDelta = 0;
    c.DriftRefX = static_cast<Int16>(svc_.sprites.GetSpriteX(c.Sprite));
    svc_.sprites.MoveSpriteY(c.Sprite, row.drift.dy);
  }
}

void Form1::MoveFish1() { MoveSwimmer(kFish1); }
void Form1::MoveFish2() { MoveSwimmer(kFish2); }
void Form1::MoveFish3() { MoveSwimmer(kFish3); }
void Form1::MoveFish4() { MoveSwimmer(kFish4); }
void Form1::MoveFish5() { MoveSwimmer(kFish5); }
void Form1::MoveFish6() { MoveSwimmer(kFish6); }
void Form1::MoveFish7() { MoveSwimmer(kFish7); }
void Form1::MoveDolphin() { MoveSwimmer(kDolphin); }
void Form1::MoveShark() { MoveSwimmer(kShark); }
void Form1::MoveTurtle() { MoveSwimmer(kTurtle); }
void Form1::MoveDarkFish(Int16 WhichDarkFish) { MoveSwimmer(DarkFish(WhichDarkFish)); }

// Uses the Y read at the start of the step, before any vertical move of that step.
void Form1::KeepAboveBottomLimit(CreatureState& fish) {
  if (fish.StepY > kBottomLimitY) svc_.sprites.SetSpriteY(fish.Sprite, kBottomLimitY);
}

// Fish8 checks the limit before its vertical move, so a sinking Fish8 at the limit always
// shows one pixel below it; after a sink it never picks sinking again straight away.
void Form1::MoveFish8() {
  CreatureState& f = Creature[kFish8];
  if (f.Paused == 0) svc_.sprites.MoveSpriteX(f.Sprite, RowOf(kFish8).dx);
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
  if (f.Paused == 0) svc_.sprites.MoveSpriteX(f.Sprite, RowOf(kFish9).dx);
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
