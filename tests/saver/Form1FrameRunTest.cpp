#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "FakeServices.h"
#include "Form1FrameScene.h"
#include "saver/Form1.h"

namespace corv::testing {
namespace {

using saver::kDolphin, saver::kFish1, saver::kFish2, saver::kFish3, saver::kFish4, saver::kFish5,
    saver::kFish6, saver::kFish7, saver::kFish8, saver::kFish9, saver::kShark, saver::kTurtle;

// The display as it runs after a start on an empty store: the load writes and reads the
// first-run settings and creates the sprites, then frames come at 60 a second and the two
// one-second timers tick between them.
class FirstRunTest : public ::testing::Test {
 protected:
  FirstRunTest() { form.Form_Load(); }

  // The second (1, 2, ...) of the run at which each sprite was first drawn.
  std::map<int, int> FirstDrawnSecond(int seconds) {
    std::map<int, int> first;
    const std::uint32_t start = fx.ticks.now;
    int lastSecond = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      const int elapsedMs = frame * 1000 / 60;
      fx.ticks.now = start + static_cast<std::uint32_t>(elapsedMs);
      if (elapsedMs / 1000 != lastSecond) {
        lastSecond = elapsedMs / 1000;
        form.TimerTotal_Timer();
        form.TimerFish_Timer();
      }
      fx.sprites.log.clear();
      form.TegoDDrw1_Frame();
      for (const std::string& line : fx.sprites.log) {
        if (line.rfind("DrawSprite ", 0) != 0) continue;
        first.emplace(std::stoi(line.substr(11)), elapsedMs / 1000);
      }
    }
    return first;
  }

  Form1Fixture fx;
  saver::Form1 form{fx.Services()};
};

TEST_F(FirstRunTest, CreaturesAndDarkFishComeOutAtTheirSeconds) {
  const std::map<int, int> drawn = FirstDrawnSecond(30);
  const std::map<int, int> creatureSecond{{kFish1, 0},  {kFish2, 3},  {kDolphin, 4}, {kFish8, 6},
                                          {kFish3, 8},  {kTurtle, 8}, {kFish4, 13},  {kFish9, 14},
                                          {kFish5, 18}, {kShark, 18}, {kFish6, 23},  {kFish7, 27}};
  for (const auto& [creature, second] : creatureSecond) {
    const auto it = drawn.find(sprite_no::Creature(creature));
    ASSERT_NE(it, drawn.end()) << "creature " << creature;
    EXPECT_EQ(it->second, second) << "creature " << creature;
  }
  const int darkFishSecond[6] = {0, 0, 6, 12, 23, 28};
  for (int k = 1; k <= 5; ++k) {
    const auto it = drawn.find(sprite_no::DarkFish(k));
    ASSERT_NE(it, drawn.end()) << "dark fish " << k;
    EXPECT_EQ(it->second, darkFishSecond[k]) << "dark fish " << k;
  }
  EXPECT_EQ(form.StartupDone, -1);
}

TEST_F(FirstRunTest, FirstRunSceneDrawsItsSwitchedOnObjects) {
  FirstDrawnSecond(1);
  // First run: bottom strip 1, the three mounds, the anchor, the statues, the totem and the
  // treasure, large plants 2 and 4, corals 6, 12 and 13, the bubbles; no message, no calendar.
  for (int s :
       {sprite_no::kWater, sprite_no::kWall, sprite_no::Bottom(1), sprite_no::DarkCliff(1),
        sprite_no::DarkCliff(2), sprite_no::DarkCliff(3), sprite_no::kAnchor, sprite_no::kStatue1,
        sprite_no::kStatue2, sprite_no::kTotem, sprite_no::kTreasure, sprite_no::Cliff(2),
        sprite_no::Cliff(4), sprite_no::Coral(6), sprite_no::Coral(12), sprite_no::Coral(13),
        sprite_no::Bubble2(1), sprite_no::Bubble6(100), sprite_no::kBigBubble2}) {
    EXPECT_EQ(
        std::count(fx.sprites.log.begin(), fx.sprites.log.end(), "DrawSprite " + std::to_string(s)),
        1)
        << "sprite " << s;
  }
  for (int s : {sprite_no::kShell, sprite_no::Bottom(2), sprite_no::kCastle, sprite_no::kCity,
                sprite_no::Cliff(1), sprite_no::Coral(1)}) {
    EXPECT_EQ(
        std::count(fx.sprites.log.begin(), fx.sprites.log.end(), "DrawSprite " + std::to_string(s)),
        0)
        << "sprite " << s;
  }
  EXPECT_EQ(fx.sprites.log.back(), "FlipScreen");
}

}  // namespace
}  // namespace corv::testing
