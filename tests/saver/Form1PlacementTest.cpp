#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "FakeServices.h"
#include "saver/Form1.h"
#include "settings/FileStore.h"
#include "settings/Schema.h"

namespace {

using corv::saver::Form1;
using corv::saver::SpriteId;
using corv::testing::Form1Fixture;

constexpr int kX = 88, kZ = 90;

// The display in the custom placement mode with its 45 scenery sprites numbered as the
// scenery creation numbers them, each 10 x 10 and out of the mouse's way at the top left.
class Form1PlacementTest : public ::testing::Test {
 protected:
  Form1PlacementTest() {
    for (int n = 1; n <= 45; ++n) {
      const int sprite = fx.sprites.CreateSprite();
      fx.sprites.LoadSpriteFrame(sprite, 1, "scenery" + std::to_string(n), -1);
    }
    form.ShellSprite = 1;
    form.WaterSprite = 2;
    form.WallSprite = 3;
    for (int k = 1; k <= 6; ++k) form.BottomSprite[k] = 3 + k;
    for (int k = 1; k <= 3; ++k) form.DarkCliffSprite[k] = 9 + k;
    form.CastleSprite = 13;
    form.AnchorSprite = 14;
    form.CitySprite = 15;
    form.HorseSprite = 16;
    form.LibertySprite = 17;
    form.LightHouseSprite = 18;
    form.Lighthouse2Sprite = 19;
    form.PyramidSprite = 20;
    form.RomeSprite = 21;
    form.Statue1Sprite = 22;
    form.TotemSprite = 23;
    form.Statue2Sprite = 24;
    form.TreasureSprite = 25;
    form.ColumnsSprite = 26;
    for (int i = 1; i <= 14; ++i) form.CoralSprite[i] = 26 + i;
    for (int i = 1; i <= 5; ++i) form.CliffSprite[i] = 40 + i;
    form.StartupDone = -1;
    form.MouseSens = 1;
    form.TegoDDrw1_KeyDown(kX, 0);
  }

  // Puts the sprite's top left corner at (x, y).
  void Place(SpriteId sprite, int x, int y) {
    fx.sprites.SetSpriteX(sprite, x);
    fx.sprites.SetSpriteY(sprite, y);
  }

  void PressAt(int x, int y) {
    fx.sprites.mouseX = x;
    fx.sprites.mouseY = y;
    form.TegoDDrw1_MouseDown(1, 0, x, y);
  }

  void MoveTo(int x, int y) {
    fx.sprites.mouseX = x;
    fx.sprites.mouseY = y;
    form.TegoDDrw1_MouseMove(1, 0, x, y);
  }

  void ReleaseAt(int x, int y) { form.TegoDDrw1_MouseUp(1, 0, x, y); }

  std::string Stored(const char* section, const char* key) {
    const std::string* value = fx.store.Get(section, key);
    return value ? *value : "<missing>";
  }

  Form1Fixture fx;
  Form1 form{fx.Services()};
};

struct ObjectRow {
  const char* name;
  SpriteId sprite;
  int grabX, grabY;
  const char* section;
};

void PrintTo(const ObjectRow& row, std::ostream* os) { *os << row.name; }

class EveryObjectTest : public Form1PlacementTest,
                        public ::testing::WithParamInterface<ObjectRow> {};

// Picks the object alone under the mouse, drags it so that its grab point follows the mouse,
// and saves the position its sprite reached under the object's own keys and section.
TEST_P(EveryObjectTest, IsPickedDraggedAndSaved) {
  const ObjectRow& row = GetParam();
  Place(row.sprite, 300, 300);
  PressAt(305, 305);
  EXPECT_EQ(form.Dragging, 1);
  EXPECT_EQ(form.SelectedSprite, row.sprite);
  EXPECT_EQ(form.SelectedName, row.name);
  MoveTo(500, 450);
  ReleaseAt(500, 450);
  const std::string name = row.name;
  ASSERT_EQ(fx.store.writes.size(), 2u);
  // X and Y in one write: a program killed after the drop never leaves the object half moved.
  EXPECT_EQ(fx.store.batches.size(), 1u);
  EXPECT_EQ(fx.store.writes[0].section, row.section);
  EXPECT_EQ(fx.store.writes[0].key, name + "X");
  EXPECT_EQ(fx.store.writes[0].value, std::to_string(500 - row.grabX));
  EXPECT_EQ(fx.store.writes[1].section, row.section);
  EXPECT_EQ(fx.store.writes[1].key, name + "Y");
  EXPECT_EQ(fx.store.writes[1].value, std::to_string(450 - row.grabY));
  EXPECT_EQ(form.Dragging, 0);
  EXPECT_EQ(form.SelectedName, "");
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryObjectTest,
                         ::testing::Values(ObjectRow{"Wall", 3, 400, 20, "Positions"},
                                           ObjectRow{"Bottom1", 4, 400, 25, "Positions"},
                                           ObjectRow{"Bottom2", 5, 400, 25, "Positions"},
                                           ObjectRow{"Bottom3", 6, 294, 25, "Positions"},
                                           ObjectRow{"Bottom4", 7, 400, 25, "Positions"},
                                           ObjectRow{"Bottom5", 8, 185, 25, "Positions"},
                                           ObjectRow{"Bottom6", 9, 292, 25, "Positions"},
                                           ObjectRow{"DarkCliff1", 10, 155, 30, "Positions"},
                                           ObjectRow{"DarkCliff2", 11, 200, 27, "Positions"},
                                           ObjectRow{"DarkCliff3", 12, 65, 44, "Positions"},
                                           ObjectRow{"Castle", 13, 120, 68, "Positions"},
                                           ObjectRow{"Anchor", 14, 74, 40, "Positions"},
                                           ObjectRow{"City", 15, 200, 75, "Positions"},
                                           ObjectRow{"Horse", 16, 135, 150, "Positions2"},
                                           ObjectRow{"Liberty", 17, 140, 200, "Positions2"},
                                           ObjectRow{"Lighthouse", 18, 33, 109, "Positions2"},
                                           ObjectRow{"Lighthouse2", 19, 38, 80, "Positions2"},
                                           ObjectRow{"Pyramid", 20, 200, 81, "Positions2"},
                                           ObjectRow{"Rome", 21, 108, 98, "Positions2"},
                                           ObjectRow{"Statue2", 24, 70, 147, "Positions2"},
                                           ObjectRow{"Totem", 23, 65, 75, "Positions2"},
                                           ObjectRow{"Statue1", 22, 46, 100, "Positions2"},
                                           ObjectRow{"Treasure", 25, 70, 77, "Positions2"},
                                           ObjectRow{"Columns", 26, 75, 63, "Positions2"},
                                           ObjectRow{"Coral1", 27, 87, 46, "Positions2"},
                                           ObjectRow{"Coral2", 28, 90, 45, "Positions2"},
                                           ObjectRow{"Coral3", 29, 37, 25, "Positions2"},
                                           ObjectRow{"Coral4", 30, 100, 25, "Positions2"},
                                           ObjectRow{"Coral5", 31, 75, 25, "Positions3"},
                                           ObjectRow{"Coral6", 32, 75, 25, "Positions3"},
                                           ObjectRow{"Coral7", 33, 75, 25, "Positions3"},
                                           ObjectRow{"Coral8", 34, 75, 25, "Positions3"},
                                           ObjectRow{"Coral9", 35, 75, 25, "Positions3"},
                                           ObjectRow{"Coral10", 36, 75, 25, "Positions3"},
                                           ObjectRow{"Cliff1", 41, 120, 40, "Positions3"},
                                           ObjectRow{"Cliff2", 42, 20, 40, "Positions3"},
                                           ObjectRow{"Cliff3", 43, 90, 100, "Positions3"},
                                           ObjectRow{"Cliff4", 44, 100, 80, "Positions3"},
                                           ObjectRow{"Cliff5", 45, 100, 80, "Positions3"},
                                           ObjectRow{"Coral11", 37, 75, 25, "Positions3"},
                                           ObjectRow{"Coral12", 38, 75, 25, "Positions3"},
                                           ObjectRow{"Coral13", 39, 75, 25, "Positions3"},
                                           ObjectRow{"Coral14", 40, 75, 25, "Positions3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1PlacementTest, ShellAndWaterAreNeverPicked) {
  Place(1, 300, 300);
  Place(2, 300, 300);
  PressAt(305, 305);
  EXPECT_EQ(form.Dragging, 0);
  EXPECT_EQ(form.SelectedName, "");
}

struct OverlapCase {
  const char* what;
  SpriteId below, above;  // `above` comes later in the hit test
  const char* picked;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.what; }

class OverlapTest : public Form1PlacementTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, TheLaterObjectInTestOrderWins) {
  const OverlapCase& c = GetParam();
  Place(c.below, 300, 300);
  Place(c.above, 300, 300);
  PressAt(305, 305);
  EXPECT_EQ(form.SelectedName, c.picked);
  EXPECT_EQ(form.SelectedSprite, c.above);
}

// Statue2 (24) is tested before Statue1 (22): the order of the tests, not the sprite
// numbers, decides.
INSTANTIATE_TEST_SUITE_P(Pairs, OverlapTest,
                         ::testing::Values(OverlapCase{"Bottom1UnderCliff2", 4, 42, "Cliff2"},
                                           OverlapCase{"WallUnderCoral3", 3, 29, "Coral3"},
                                           OverlapCase{"Statue2UnderStatue1", 24, 22, "Statue1"},
                                           OverlapCase{"Cliff5UnderCoral11", 45, 37, "Coral11"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Form1PlacementTest, SwitchedOffObjectParkedOffScreenIsPickedLikeAnyOther) {
  form.Castle = 0;
  Place(form.CastleSprite, -400, 0);
  PressAt(-395, 5);
  EXPECT_EQ(form.SelectedName, "Castle");
}

TEST_F(Form1PlacementTest, ClickOnEmptyWaterAndReleaseWriteNothing) {
  PressAt(600, 500);
  MoveTo(610, 510);
  ReleaseAt(610, 510);
  EXPECT_EQ(form.Dragging, 0);
  EXPECT_EQ(form.SelectedName, "");
  EXPECT_TRUE(fx.store.writes.empty());
  EXPECT_FALSE(fx.windows.ended);
}

TEST_F(Form1PlacementTest, AMissKeepsTheSelectionAndAHitReplacesIt) {
  Place(form.CastleSprite, 300, 300);
  Place(form.AnchorSprite, 100, 100);
  PressAt(305, 305);
  PressAt(600, 500);
  EXPECT_EQ(form.SelectedName, "Castle");
  PressAt(105, 105);
  EXPECT_EQ(form.SelectedName, "Anchor");
  EXPECT_EQ(form.SelectedSprite, form.AnchorSprite);
  EXPECT_EQ(form.GrabX, 74);
  EXPECT_EQ(form.GrabY, 40);
}

TEST_F(Form1PlacementTest, CastleSavedWhereItsSpriteStandsWithTheSign) {
  Place(form.CastleSprite, 240, 266);
  PressAt(245, 270);
  MoveTo(370, 28);  // grab point (120, 68) under the mouse
  EXPECT_EQ(fx.sprites.GetSpriteX(form.CastleSprite), 250);
  EXPECT_EQ(fx.sprites.GetSpriteY(form.CastleSprite), -40);
  ReleaseAt(0, 0);  // the mouse's own position at the release plays no part
  EXPECT_EQ(Stored("Positions", "CastleX"), "250");
  EXPECT_EQ(Stored("Positions", "CastleY"), "-40");
  EXPECT_EQ(form.SavedX, 250);
  EXPECT_EQ(form.SavedY, -40);
}

TEST_F(Form1PlacementTest, PositionIsReadBackFromTheEngine) {
  Place(form.CastleSprite, 240, 266);
  PressAt(245, 270);
  Place(form.CastleSprite, 12, 34);  // wherever the engine reports the sprite
  ReleaseAt(370, 28);
  EXPECT_EQ(Stored("Positions", "CastleX"), "12");
  EXPECT_EQ(Stored("Positions", "CastleY"), "34");
}

TEST_F(Form1PlacementTest, DraggingIsNotClampedToTheScreen) {
  Place(form.CoralSprite[7], 300, 300);
  PressAt(305, 305);
  MoveTo(-1000, 2000);
  ReleaseAt(-1000, 2000);
  EXPECT_EQ(Stored("Positions3", "Coral7X"), "-1075");
  EXPECT_EQ(Stored("Positions3", "Coral7Y"), "1975");
}

TEST_F(Form1PlacementTest, MovesWithoutASelectionMoveNothing) {
  Place(form.CastleSprite, 300, 300);
  MoveTo(500, 500);
  EXPECT_EQ(fx.sprites.GetSpriteX(form.CastleSprite), 300);
  ReleaseAt(500, 500);
  EXPECT_TRUE(fx.store.writes.empty());
}

TEST_F(Form1PlacementTest, LighthouseKeysAreTheOnesTheLoadReads) {
  Place(form.LightHouseSprite, 300, 300);
  PressAt(305, 305);
  MoveTo(133, 409);
  ReleaseAt(133, 409);
  EXPECT_EQ(fx.store.writes[0].key, "LighthouseX");
  EXPECT_EQ(fx.store.ReadSetting("Positions2", "LightHouseX", "1"), "100");
  EXPECT_EQ(fx.store.ReadSetting("Positions2", "LightHouseY", "1"), "300");
}

TEST_F(Form1PlacementTest, SelectionSurvivesZAndIsSavedAfterTheNextX) {
  Place(form.CastleSprite, 300, 300);
  PressAt(305, 305);
  form.TegoDDrw1_KeyDown(kZ, 0);
  ReleaseAt(305, 305);
  EXPECT_TRUE(fx.store.writes.empty());
  EXPECT_EQ(form.Dragging, 1);
  EXPECT_EQ(form.SelectedName, "Castle");
  form.StartupDone = 0;  // keeps the normal-mode move below from ending the display
  MoveTo(600, 400);
  EXPECT_EQ(fx.sprites.GetSpriteX(form.CastleSprite), 300) << "no dragging in the normal mode";
  form.TegoDDrw1_KeyDown(kX, 0);
  MoveTo(220, 168);
  ReleaseAt(220, 168);
  EXPECT_EQ(Stored("Positions", "CastleX"), "100");
  EXPECT_EQ(Stored("Positions", "CastleY"), "100");
  EXPECT_EQ(form.Dragging, 0);
}

// A fresh folder for one settings file, removed with everything in it.
struct TempFolder {
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corv-place-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

TEST(Form1PlacementFile, LighthouseIsSavedUnderTheKeyTheNextLoadReads) {
  TempFolder folder;
  ASSERT_FALSE(folder.path.empty());
  const std::filesystem::path settingsFile = folder.path / "settings.ini";
  corv::settings::FileStore store(settingsFile);
  corv::settings::SetRegistry(store);
  Form1Fixture fx;
  const corv::saver::Form1Services fakes = fx.Services();
  Form1 form({store, fakes.sprites, fakes.sound, fakes.modes, fakes.ticks, fakes.calendar,
              fakes.seconds, fakes.cursor, fakes.screenSaver, fakes.messages, fakes.random,
              fakes.windows, fakes.installPath});
  for (int n = 1; n <= 18; ++n) {
    fx.sprites.CreateSprite();
    fx.sprites.LoadSpriteFrame(n, 1, "scenery" + std::to_string(n), -1);
  }
  form.LightHouseSprite = 18;
  fx.sprites.SetSpriteX(18, 5);
  fx.sprites.SetSpriteY(18, 277);
  form.TegoDDrw1_KeyDown(kX, 0);
  fx.sprites.mouseX = 10;
  fx.sprites.mouseY = 280;
  form.TegoDDrw1_MouseDown(1, 0, 10, 280);
  form.TegoDDrw1_MouseMove(1, 0, 133, 409);
  form.TegoDDrw1_MouseUp(1, 0, 133, 409);

  const corv::settings::FileStore nextStart(settingsFile);
  EXPECT_EQ(nextStart.ReadSetting("Positions2", "LightHouseX", "1"), "100");
  EXPECT_EQ(nextStart.ReadSetting("Positions2", "LightHouseY", "1"), "300");
  std::ifstream in(settingsFile);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(text.find("LighthouseX"), std::string::npos) << "one entry, first spelling kept";
}

}  // namespace
