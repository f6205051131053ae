// The rules of the sprite operations, which the SDL engine and the tests' fake both keep in the
// one sprite table.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "FakeClocks.h"
#include "engine/SpriteTable.h"

namespace corv::engine {
namespace {

// Each test gets a fresh fixture, so sprite numbers start at 1 again and no sprites carry over.
// clock_ must stay above table_: members are built in declaration order, and the table is built
// from the clock that the tests move by hand.
class SpriteTableTest : public ::testing::Test {
 protected:
  testing::FakeTickClock clock_;
  SpriteTable<std::string> table_{clock_};
};

TEST_F(SpriteTableTest, NumbersSpritesInCreationOrderAndIgnoresUnknownNumbers) {
  EXPECT_EQ(table_.Create(), 1);
  EXPECT_EQ(table_.Create(), 2);
  // The unknown numbers lie on both sides of the two live ones, 1 and 2: 3 is the first one past
  // the end, and INT_MAX would overflow a careless index sum.
  for (const int unknown : {0, -1, 3, INT_MAX}) {
    table_.LoadFrame(unknown, 1, "picture");
    table_.SetX(unknown, 5);
    table_.MoveY(unknown, 5);
    table_.NextFrame(unknown);
    EXPECT_EQ(table_.At(unknown), nullptr);
    EXPECT_EQ(table_.CurrentFrame(unknown), nullptr);
    EXPECT_EQ(table_.X(unknown), 0);
    EXPECT_EQ(table_.Y(unknown), 0);
    EXPECT_FALSE(table_.FrameDue(unknown));
  }
  EXPECT_EQ(table_.Count(), 2);
}

// The frame after the highest one loaded is frame 1, however many frames lie below it.
TEST_F(SpriteTableTest, NextFrameWrapsAfterTheHighestFrameLoaded) {
  const int sprite = table_.Create();
  table_.NextFrame(sprite);
  EXPECT_EQ(table_.At(sprite)->current, 1) << "no frame at all";
  // Leaving out frame 3 makes a gap: stepping still stops there, CurrentFrame gives null and the
  // loop writes "-". After 4, the highest, comes 1.
  for (const int frame : {1, 2, 4}) table_.LoadFrame(sprite, frame, "f" + std::to_string(frame));
  table_.LoadFrame(sprite, 0, "never a frame");
  std::string shown;
  for (int step = 0; step < 5; ++step) {
    const std::string* frame = table_.CurrentFrame(sprite);
    shown += frame ? *frame + " " : "- ";
    table_.NextFrame(sprite);
  }
  EXPECT_EQ(shown, "f1 f2 - f4 f1 ");
}

TEST_F(SpriteTableTest, AFrameIsDueOnceItsPeriodHasPassedSinceItLastChanged) {
  const int sprite = table_.Create();
  EXPECT_TRUE(table_.FrameDue(sprite)) << "a period of 0 is always due";
  table_.SetRate(sprite, 50);
  EXPECT_FALSE(table_.FrameDue(sprite));
  // Exactly 50 ticks of a period of 50 are enough.
  clock_.now += 50;
  EXPECT_TRUE(table_.FrameDue(sprite));
  table_.NextFrame(sprite);
  EXPECT_FALSE(table_.FrameDue(sprite));
  clock_.now += 60;
  // The current frame is already 1, yet setting it again restarts the period; otherwise the 60
  // ticks just passed would make it due.
  table_.SetFrame(sprite, 1);
  EXPECT_FALSE(table_.FrameDue(sprite));
}

TEST_F(SpriteTableTest, MovesSaturateAtTheEdgesOfTheNumberRange) {
  const int sprite = table_.Create();
  table_.SetX(sprite, INT_MAX - 2);
  table_.MoveX(sprite, 10);
  table_.MoveY(sprite, 7);
  EXPECT_EQ(table_.X(sprite), INT_MAX);
  EXPECT_EQ(table_.Y(sprite), -7);
  table_.SetY(sprite, INT_MIN + 1);
  // MoveY subtracts, so INT_MIN + 1 - INT_MAX falls below the range and stops at INT_MIN.
  table_.MoveY(sprite, INT_MAX);
  EXPECT_EQ(table_.Y(sprite), INT_MIN);
  // INT_MIN - INT_MIN is 0, but negating the distance first would overflow, as INT_MIN has no
  // positive counterpart in int.
  table_.MoveY(sprite, INT_MIN);
  EXPECT_EQ(table_.Y(sprite), 0);
}

TEST(Covers, HoldsThePointsOfTheRectangleWhereverItStands) {
  struct Case {
    int x, y, width, height;
    FramePoint point;
    bool covered;
  };
  // Left and top edges belong to the rectangle, right and bottom do not: from x 20 with width 10,
  // 29 is inside and 30 is outside. In the last case x + width exceeds INT_MAX, so the point is
  // found only if that sum doesn't overflow.
  const Case cases[] = {
      {20, 30, 10, 5, {20, 30}, true},
      {20, 30, 10, 5, {29, 34}, true},
      {20, 30, 10, 5, {30, 30}, false},
      {20, 30, 10, 5, {20, 35}, false},
      {20, 30, 10, 5, {19, 30}, false},
      {0, 0, 0, 0, {0, 0}, false},
      {INT_MAX - 1, 0, 10, 10, {INT_MAX, 5}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Covers(c.x, c.y, c.width, c.height, c.point), c.covered)
        << c.point.x << "," << c.point.y;
  }
}

}  // namespace
}  // namespace corv::engine
