/*
 * Runs Form_Load against fake services and checks the sprites it leaves in the fake engine: their
 * numbers, pictures, keys, places and rates. Settings go into the fake store before the load,
 * because the load turns them into pictures and positions. The checks then find sprites by number,
 * and the numbering is fixed: 1 to 45 scenery, 46 to 445 the three bubble streams, 446 and 447 the
 * big bubbles, 448 to 459 the creatures, 460 to 464 the dark fish. Creating one sprite more, less
 * or in another order shifts the numbers after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"
#include "saver/Scene.h"
#include "settings/Schema.h"

namespace corv::saver {
namespace {

using testing::FakeSpriteEngine;
using testing::Form1Fixture;

// The first-run settings with every switch the display reads set to off.
void EverythingOff(testing::FakeStore& store) {
  // Comes first so that the switches written below replace the first-run values.
  settings::SetRegistry(store);
  for (const char* key : {"ShowMessage", "Bubbles", "Sound", "Calendar"})
    store.Set("Settings", key, "0");
  for (int c = kFish1; c <= kCreatureCount; ++c) store.Set("Fish", RowOf(c).keys.show, "0");
  store.Set("Scenery", "ColorFish", "0");
  // The off value follows the kind of switch: a number takes 0, a boolean takes the word False. An
  // object with another kind of switch is left as it is.
  for (const SceneryObject& object : kScenery) {
    if (object.show.kind == SwitchKind::kNumber)
      store.Set(object.show.section, object.show.key, "0");
    if (object.show.kind == SwitchKind::kBoolean)
      store.Set(object.show.section, object.show.key, "False");
  }
}

// Flattens an engine's pictures into lines such as "1:1 /install/Misc\shell.bmp key -1", so that
// two loads can be compared in one step. Positions are left out because they do depend on the
// settings. At(s) is dereferenced without a check, so the sprite numbers must run from 1 to
// Count() without gaps.
std::vector<std::string> AllFrames(const FakeSpriteEngine& engine) {
  std::vector<std::string> frames;
  for (int s = 1; s <= engine.sprites.Count(); ++s)
    for (const auto& [number, frame] : engine.At(s)->frames)
      frames.push_back(std::to_string(s) + ":" + std::to_string(number) + " " + frame.path +
                       " key " + std::to_string(frame.key));
  return frames;
}

// The form is built from fx.Services(), so fx has to be declared before it. Loading is a separate
// step, which leaves a test room to write its settings first.
struct SpritesFixture : ::testing::Test {
  Form1Fixture fx;
  Form1 form{fx.Services()};

  void Load() { form.Form_Load(); }
  // A missing sprite records a failure and yields a shared empty sprite, so the caller can go on
  // comparing without touching a null pointer. EXPECT is used because a fatal ASSERT only works in
  // functions that return void.
  const FakeSpriteEngine::Sprite& Sprite(int number) const {
    const FakeSpriteEngine::Sprite* sprite = fx.sprites.At(number);
    EXPECT_NE(sprite, nullptr) << "sprite " << number;
    static const FakeSpriteEngine::Sprite none;
    return sprite ? *sprite : none;
  }
  // A missing frame gives an empty string, which then fails the caller's comparison instead of
  // throwing as at() would.
  std::string Picture(int number, int frame = 1) const {
    const auto& frames = Sprite(number).frames;
    auto it = frames.find(frame);
    return it == frames.end() ? std::string() : it->second.path;
  }
  std::pair<int, int> Place(int number) const { return {Sprite(number).x, Sprite(number).y}; }
};

// Loads one form with nearly everything on and one with everything off. Objects that are switched
// off must still get their sprite and picture, or the numbers behind them would move.
TEST_F(SpritesFixture, NumbersAndPicturesDoNotDependOnTheSettings) {
  Load();  // the first-run settings: nearly everything on
  Form1Fixture off;
  EverythingOff(off.store);
  Form1 formOff{off.Services()};
  formOff.Form_Load();

  // 45 scenery + 400 stream bubbles + 2 big bubbles + 12 creatures + 5 dark fish = 464.
  ASSERT_EQ(fx.sprites.sprites.Count(), 464);
  ASSERT_EQ(off.sprites.sprites.Count(), 464);
  const std::vector<std::string> frames = AllFrames(fx.sprites);
  // One frame for each scenery object and bubble; then 11 creatures with 18 frames and the turtle
  // with 14 make 212, and 5 dark fish with 4 frames make 20.
  EXPECT_EQ(frames.size(), 45u + 400u + 2u + 212u + 20u);
  EXPECT_EQ(AllFrames(off.sprites), frames);

  for (Form1* f : {&form, &formOff}) {
    // Table rows count from 0 and sprites from 1, so row 0 owns sprite 1.
    for (int row = 0; row < kSceneryCount; ++row)
      EXPECT_EQ(kScenery[row].fields.sprite(*f), row + 1) << kScenery[row].name;
    // Where the numbering's edges fall.
    EXPECT_EQ(f->ShellSprite, 1);
    EXPECT_EQ(f->WaterSprite, 2);
    EXPECT_EQ(f->WallSprite, 3);
    EXPECT_EQ(f->CitySprite, 15);
    EXPECT_EQ(f->HorseSprite, 16);
    EXPECT_EQ(f->CoralSprite[4], 30);
    EXPECT_EQ(f->CoralSprite[5], 31);
    EXPECT_EQ(f->CoralSprite[10], 36);
    EXPECT_EQ(f->CliffSprite[5], 45);
    // The bubble arrays are used from index 1. Stream one fills 46 to 195, stream two 196 to 345
    // and stream three 346 to 445.
    for (int i = 1; i <= 150; ++i) EXPECT_EQ(f->Bubble2Sprite[i], 45 + i);
    for (int i = 1; i <= 150; ++i) EXPECT_EQ(f->Bubble4Sprite[i], 195 + i);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(f->Bubble6Sprite[i], 345 + i);
    EXPECT_EQ(f->BigBubble1Sprite, 446);
    EXPECT_EQ(f->BigBubble2Sprite, 447);
    for (int k = kFish1; k <= kTurtle; ++k) EXPECT_EQ(f->Creature[k].Sprite, 447 + k);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(f->Creature[DarkFish(k)].Sprite, 459 + k);
  }
}

TEST_F(SpritesFixture, SceneryPicturesByTheirNames) {
  Load();
  for (int row = 0; row < kSceneryCount; ++row) {
    const SceneryObject& object = kScenery[row];
    if (object.picture.empty()) continue;  // chosen by a setting: tested below
    const int sprite = row + 1;
    // The table's text is appended to the install path unchanged, backslash included.
    EXPECT_EQ(Picture(sprite), "/install/" + std::string(object.picture)) << object.name;
    EXPECT_EQ(Sprite(sprite).frames.size(), 1u) << object.name;
    EXPECT_EQ(Sprite(sprite).frames.at(1).key, -1) << object.name;
  }
  // The loop above takes its expected names from the table itself, so a wrong name there would
  // pass. These literal paths pin a few rows independently.
  EXPECT_EQ(Picture(1), "/install/Misc\\shell.bmp");
  EXPECT_EQ(Picture(18), "/install/Artifacts\\Litehous.bmp");
  EXPECT_EQ(Picture(23), "/install/Artifacts\\Statue2.bmp");
  EXPECT_EQ(Picture(45), "/install/Plants\\cliff05.bmp");
}

TEST_F(SpritesFixture, SwitchedOnObjectsStandAtTheirKeys) {
  // With the rest off, the objects switched on below are the ones placed by their keys. Each gets
  // its own X and Y, so a swapped pair or a neighbour's key shows up.
  EverythingOff(fx.store);
  fx.store.Set("Scenery", "OBottom2", "True");
  fx.store.Set("Positions", "Bottom2X", "120");
  fx.store.Set("Positions", "Bottom2Y", "540");
  fx.store.Set("Scenery", "BGRocksCenter", "1");
  fx.store.Set("Positions", "DarkCliff2X", "250");
  fx.store.Set("Positions", "DarkCliff2Y", "330");
  // Values the control box never writes still count as on here.
  fx.store.Set("Artifacts", "Castle", "2");
  fx.store.Set("Positions", "CastleX", "400");
  fx.store.Set("Positions", "CastleY", "410");
  fx.store.Set("Artifacts", "Statue", "-1");
  // A negative position is legal and must arrive with its sign, leaving the object partly beyond
  // the left edge.
  fx.store.Set("Positions2", "Statue1X", "-20");
  fx.store.Set("Positions2", "Statue1Y", "390");
  fx.store.Set("Corals", "Plant10", "1");
  fx.store.Set("Positions3", "Coral10X", "610");
  fx.store.Set("Positions3", "Coral10Y", "470");
  fx.store.Set("Corals", "Plant4", "1");
  fx.store.Set("Positions2", "Coral4X", "44");
  fx.store.Set("Positions2", "Coral4Y", "444");
  fx.store.Set("Scenery", "Cliff05", "1");
  fx.store.Set("Positions3", "Cliff5X", "700");
  fx.store.Set("Positions3", "Cliff5Y", "200");
  Load();

  EXPECT_EQ(Place(5), std::make_pair(120, 540));
  EXPECT_EQ(Place(11), std::make_pair(250, 330));
  EXPECT_EQ(Place(13), std::make_pair(400, 410));
  EXPECT_EQ(Place(22), std::make_pair(-20, 390));
  // Coral n has sprite 26 + n, so coral 10 is sprite 36 and coral 4 is sprite 30.
  EXPECT_EQ(Place(36), std::make_pair(610, 470));
  EXPECT_EQ(Picture(36), "/install/Plants\\coral10.bmp");
  EXPECT_EQ(Place(30), std::make_pair(44, 444));
  EXPECT_EQ(Place(45), std::make_pair(700, 200));
}

TEST_F(SpritesFixture, SwitchedOffObjectsAreParkedOffScreen) {
  EverythingOff(fx.store);
  // Positions that would show if they were used.
  for (int k = 1; k <= 6; ++k) {
    fx.store.Set("Positions", "Bottom" + std::to_string(k) + "X", "100");
    fx.store.Set("Positions", "Bottom" + std::to_string(k) + "Y", "500");
  }
  // If a parked object still took its stored Y, these would stand at 300 instead of 0.
  for (const char* key : {"DarkCliff1Y", "CastleY", "CityY"}) fx.store.Set("Positions", key, "300");
  for (const char* key : {"HorseY", "TotemY", "Coral1Y"}) fx.store.Set("Positions2", key, "300");
  for (const char* key : {"Coral14Y", "Cliff3Y"}) fx.store.Set("Positions3", key, "300");
  Load();

  // The bottom strips are parked by Y: 700 lies below the 600 rows of the display, whatever Y the
  // settings hold.
  for (int sprite = 4; sprite <= 9; ++sprite)
    EXPECT_EQ(Place(sprite), std::make_pair(0, 700)) << "bottom strip sprite " << sprite;
  // Parked by X alone: Y stays where the engine put the new sprite.
  for (int sprite = 10; sprite <= 45; ++sprite)
    EXPECT_EQ(Place(sprite), std::make_pair(-400, 0)) << "sprite " << sprite;
}

TEST(Form1Scenery, TheCalendarBackingStandsInItsCorner) {
  struct Case {
    const char* calPos;
    // CalPos 0 to 3 choose top left, bottom left, top right and bottom right. A value outside that
    // range moves nothing, and the sprite stays at 0, 0 with its picture loaded.
    int x, y;
  } cases[] = {{"0", 5, 5},     {"1", 5, 510}, {"2", 730, 5},
               {"3", 730, 510}, {"4", 0, 0},   {"-1", 0, 0}};
  for (const Case& c : cases) {
    // Settings take effect at load time, so each case needs a fresh store and a fresh form.
    Form1Fixture fx;
    fx.store.Set("Settings", "SetReg", "2");
    fx.store.Set("Settings", "CalPos", c.calPos);
    Form1 form{fx.Services()};
    form.Form_Load();
    const auto* shell = fx.sprites.At(1);
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(std::make_pair(shell->x, shell->y), std::make_pair(c.x, c.y))
        << "CalPos " << c.calPos;
    EXPECT_EQ(shell->frames.at(1).path, "/install/Misc\\shell.bmp");
  }
}

// "4.0" and "6.0" act like 4 and 6, while 0, 7 and text that is no number fall back to
// Shellbottom. Choice 6 shares its picture with choice 4 but ignores the stored position and
// stands at 0, -300.
TEST(Form1Scenery, TheBackWallFollowsTheTextOfBottom) {
  struct Case {
    const char* bottom;
    const char* picture;
    int x, y;
  } cases[] = {
      {"1", "Bottom/brickwall.bmp", 33, 44},   {"2", "Bottom/rockwall.bmp", 33, 44},
      {"3", "Bottom/pebbles2.bmp", 33, 44},    {"4", "Bottom/oldwall.bmp", 33, 44},
      {"4.0", "Bottom/oldwall.bmp", 33, 44},   {"5", "Bottom/JaggedBottom.bmp", 33, 44},
      {"6", "Bottom/oldwall.bmp", 0, -300},    {"6.0", "Bottom/oldwall.bmp", 0, -300},
      {"0", "Bottom/Shellbottom.bmp", 33, 44}, {"7", "Bottom/Shellbottom.bmp", 33, 44},
      {"x", "Bottom/Shellbottom.bmp", 33, 44},
  };
  for (const Case& c : cases) {
    Form1Fixture fx;
    fx.store.Set("Settings", "SetReg", "2");
    fx.store.Set("Settings", "Bottom", c.bottom);
    // 33 and 44 differ from the fixed place of choice 6, so the test can tell which of the two was
    // used.
    fx.store.Set("Positions", "WallX", "33");
    fx.store.Set("Positions", "WallY", "44");
    Form1 form{fx.Services()};
    form.Form_Load();
    const auto* wall = fx.sprites.At(3);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->frames.at(1).path, std::string("/install/") + c.picture) << c.bottom;
    EXPECT_EQ(wall->frames.at(1).key, -1) << c.bottom;
    EXPECT_EQ(std::make_pair(wall->x, wall->y), std::make_pair(c.x, c.y)) << c.bottom;
  }
}

// Here the text must match exactly: "01" loads nothing, although "4.0" counts as 4 for the back
// wall. Without a picture the sprite still exists, empty, so that the total stays 464.
TEST(Form1Scenery, TheWaterPictureLoadsOpaqueForTheTwoWaterStyles) {
  struct Case {
    const char* waterType;
    bool loaded;
  } cases[] = {{"1", true}, {"2", true}, {"3", false}, {"01", false}, {"", false}};
  for (const Case& c : cases) {
    Form1Fixture fx;
    fx.store.Set("Settings", "SetReg", "2");
    fx.store.Set("Settings", "WaterType", c.waterType);
    fx.store.Set("Settings", "Water", "deep blue.bmp");
    Form1 form{fx.Services()};
    form.Form_Load();
    const auto* water = fx.sprites.At(2);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(std::make_pair(water->x, water->y), std::make_pair(0, 0)) << c.waterType;
    if (c.loaded) {
      ASSERT_EQ(water->frames.size(), 1u) << c.waterType;
      EXPECT_EQ(water->frames.at(1).path, "/install/water\\deep blue.bmp");
      // The water takes key -2, where the other scenery takes -1.
      EXPECT_EQ(water->frames.at(1).key, -2);
    } else {
      EXPECT_TRUE(water->frames.empty()) << c.waterType;
    }
    EXPECT_EQ(fx.sprites.sprites.Count(), 464) << c.waterType;
  }
}

TEST_F(SpritesFixture, StreamOneRowsAreRoundedHalfToEven) {
  Load();
  // The rows are 601 + 1.5 * i. Bubble 1 gives 602.5 and becomes 602, bubble 3 gives 605.5 and
  // becomes 606, bubble 5 gives 608.5 and becomes 608. Rounding halves up would give 603 and 609
  // instead.
  const int firstRows[] = {602, 604, 606, 607, 608};
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(Sprite(form.Bubble2Sprite[i]).y, firstRows[i - 1]) << "bubble " << i;
  EXPECT_EQ(Sprite(form.Bubble2Sprite[150]).y, 826);
}

TEST_F(SpritesFixture, StreamsTwoAndThreeAreEvenlySpaced) {
  Load();
  for (int i = 1; i <= 150; ++i) EXPECT_EQ(Sprite(form.Bubble4Sprite[i]).y, 601 + 4 * i);
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(Sprite(form.Bubble6Sprite[i]).y, 601 + 10 * i);
  EXPECT_EQ(Sprite(form.Bubble4Sprite[150]).y, 1201);
  EXPECT_EQ(Sprite(form.Bubble6Sprite[100]).y, 1601);
}

// Checks one stream's X values against an inclusive range. The sprites array is read from index 1
// to count, so element 0 is ignored. The form's own column field must end up holding the X of the
// last bubble.
void ExpectColumnsWithin(const Form1Fixture& fx, const SpriteId* sprites, int count, int lowest,
                         int highest, Int16 lastColumn, const char* stream) {
  // One counter for each column: 50 to 60 gives 11 of them.
  std::vector<int> seen(highest - lowest + 1);
  for (int i = 1; i <= count; ++i) {
    const int x = fx.sprites.At(sprites[i])->x;
    EXPECT_GE(x, lowest) << stream << " bubble " << i;
    EXPECT_LE(x, highest) << stream << " bubble " << i;
    // EXPECT does not stop the loop, so this guard keeps a stray X from writing outside the
    // vector.
    if (x >= lowest && x <= highest) ++seen[x - lowest];
  }
  EXPECT_EQ(lastColumn, fx.sprites.At(sprites[count])->x) << stream;
  // Random columns, not one column for the whole stream.
  int columnsUsed = 0;
  for (int n : seen) columnsUsed += n > 0;
  // For 11 columns the half is 5, so at least 6 must be in use; for 16 columns it is 8, so at
  // least 9.
  EXPECT_GT(columnsUsed, (highest - lowest + 1) / 2) << stream;
}

TEST_F(SpritesFixture, BubbleColumnsLieWithinTheirStreamsRanges) {
  Load();
  ExpectColumnsWithin(fx, form.Bubble2Sprite.data(), 150, 50, 60, form.Bubble2X, "stream 1");
  ExpectColumnsWithin(fx, form.Bubble4Sprite.data(), 150, 50, 65, form.Bubble4X, "stream 2");
  ExpectColumnsWithin(fx, form.Bubble6Sprite.data(), 100, 50, 60, form.Bubble6X, "stream 3");
}

TEST(Form1Bubbles, TwoRunsDrawTheSameColumns) {
  // Two untouched fixtures start their generators in the same state. Seeding from the clock during
  // the load would make the runs differ.
  Form1Fixture first, second;
  Form1 one{first.Services()};
  Form1 two{second.Services()};
  one.Form_Load();
  two.Form_Load();
  for (int s = 46; s <= 445; ++s)
    EXPECT_EQ(first.sprites.At(s)->x, second.sprites.At(s)->x) << "sprite " << s;
}

// Steps from the generator's start state until the next draw is its largest value.
std::uint32_t DrawsBeforeTheLargest() {
  // The search can take up to 2^24 draws, so it runs once and the result is kept for later calls.
  static const std::uint32_t draws = [] {
    platform::Random random;
    // This is 1 - 2^-24, which a float holds exactly, so comparing with != is sound.
    constexpr float kLargest = 1.0f - 1.0f / 16777216.0f;
    std::uint32_t n = 0;
    while (random.Rnd() != kLargest) ++n;
    return n;
  }();
  return draws;
}

TEST(Form1Bubbles, TheLargestDrawStaysInsideTheStreamsRange) {
  struct Case {
    std::uint32_t drawsBefore;  // the stream's first bubble gets the largest draw
    int sprite;
    int highest;
  } cases[] = {{0, 46, 60}, {150, 196, 65}, {300, 346, 60}};
  constexpr std::uint64_t kPeriod = 1u << 24;
  for (const Case& c : cases) {
    Form1Fixture fx;
    // Puts the generator drawsBefore steps ahead of the largest draw. If the largest came after
    // 100 draws and the stream started after 150, the skip would be 16777166, which is 50 short of
    // a full period. Adding the period first keeps the unsigned subtraction from going below zero.
    const std::uint64_t skip = (DrawsBeforeTheLargest() + kPeriod - c.drawsBefore) % kPeriod;
    for (std::uint64_t n = 0; n < skip; ++n) fx.random.Rnd();
    Form1 form{fx.Services()};
    form.Form_Load();
    EXPECT_EQ(fx.sprites.At(c.sprite)->x, c.highest) << "sprite " << c.sprite;
  }
}

TEST_F(SpritesFixture, BubblesAreSingleFramesBelowTheScreen) {
  Load();
  for (int s = 46; s <= 447; ++s) {
    ASSERT_EQ(Sprite(s).frames.size(), 1u) << "sprite " << s;
    EXPECT_EQ(Sprite(s).rate, 0) << "sprite " << s;
    EXPECT_EQ(Sprite(s).frames.at(1).key, -1) << "sprite " << s;
  }
  EXPECT_EQ(Picture(46), "/install/Misc\\b2x2.bmp");
  EXPECT_EQ(Picture(195), "/install/Misc\\b2x2.bmp");
  EXPECT_EQ(Picture(196), "/install/Misc\\b4x4.bmp");
  EXPECT_EQ(Picture(345), "/install/Misc\\b4x4.bmp");
  EXPECT_EQ(Picture(346), "/install/Misc\\b6x6.bmp");
  EXPECT_EQ(Picture(445), "/install/Misc\\b6x6.bmp");
  EXPECT_EQ(Picture(446), "/install/Misc\\BB1.bmp");
  EXPECT_EQ(Picture(447), "/install/Misc\\BB1.bmp");
  // The big bubbles start 600 rows apart, one at row 400 within the display and the other at 1000,
  // below it.
  EXPECT_EQ(Place(446), std::make_pair(15, 400));
  EXPECT_EQ(Place(447), std::make_pair(15, 1000));
}

TEST_F(SpritesFixture, CreaturesCycleTheirPicturesBackAndForth) {
  Load();
  const struct {
    int creature;
    const char* family;
    int x, y;
  } looks[] = {
      {kFish1, "fish\\1Angel", -151, 30},    {kFish2, "fish\\1ClownFish", -151, 430},
      {kFish3, "fish\\2butterfly", 805, 80}, {kFish4, "fish\\1MyFish", -150, 300},
      {kFish5, "fish\\2MyFish", -150, 50},   {kFish6, "fish\\3MyFish", 805, 380},
      {kFish7, "fish\\4MyFish", 805, 15},    {kFish8, "fish\\Fisheat", 805, 500},
      {kFish9, "fish\\2Fisheat", -150, 480}, {kDolphin, "fish\\Dolphin", 805, 450},
      {kShark, "fish\\Shark", -260, 270},    {kTurtle, "fish\\Turtle", 805, 200},
  };
  // Picture numbers in frame order. The two end pictures appear once each, so 10 pictures give 18
  // frames and the turtle's 8 give 14; the last frame shows picture 2 and leads back to 1 without
  // a repeat.
  const std::vector<int> swimmer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  const std::vector<int> turtle{1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2};
  for (const auto& look : looks) {
    // Creature numbers are not sprite numbers; the form's Creature entry links the two.
    const int sprite = form.Creature[look.creature].Sprite;
    const std::vector<int>& order = look.creature == kTurtle ? turtle : swimmer;
    ASSERT_EQ(Sprite(sprite).frames.size(), order.size()) << look.family;
    for (std::size_t f = 1; f <= order.size(); ++f) {
      EXPECT_EQ(Picture(sprite, static_cast<int>(f)),
                std::string("/install/") + look.family + std::to_string(order[f - 1]) + ".bmp")
          << look.family << " frame " << f;
      EXPECT_EQ(Sprite(sprite).frames.at(static_cast<int>(f)).key, -1);
    }
    EXPECT_EQ(Sprite(sprite).current, 1) << look.family;
    EXPECT_EQ(Sprite(sprite).rate, form.Creature[look.creature].Rate) << look.family;
    EXPECT_EQ(Place(sprite), std::make_pair(look.x, look.y)) << look.family;
  }
}

// Three picture files fill four frames: picture a is loaded twice, so that it returns between b
// and c.
TEST_F(SpritesFixture, DarkFishShowABAC) {
  Load();
  // Starts lie beyond the left or right edge of the 800 columns. The array counts from 0 and dark
  // fish from 1, hence k - 1.
  const std::pair<int, int> starts[] = {
      {-151, 30}, {850, 90}, {850, 290}, {-151, 130}, {-101, 330}};
  for (int k = 1; k <= 5; ++k) {
    const int sprite = form.Creature[DarkFish(k)].Sprite;
    const std::string family = "/install/fish\\DarkFish" + std::to_string(k);
    ASSERT_EQ(Sprite(sprite).frames.size(), 4u);
    EXPECT_EQ(Picture(sprite, 1), family + "a.bmp");
    EXPECT_EQ(Picture(sprite, 2), family + "b.bmp");
    EXPECT_EQ(Picture(sprite, 3), family + "a.bmp");
    EXPECT_EQ(Picture(sprite, 4), family + "c.bmp");
    EXPECT_EQ(Sprite(sprite).current, 1);
    EXPECT_EQ(Sprite(sprite).rate, 150);
    EXPECT_EQ(Place(sprite), starts[k - 1]) << "dark fish " << k;
  }
}

}  // namespace
}  // namespace corv::saver
