/*
 * Tests the display's placement mode against fake services: the X key enters the mode, a press
 * picks the object under the mouse, moves drag it by its grab point, and the release writes the
 * sprite's position to the settings store. The fixture creates the scenery sprites in scene table
 * order, so the tests can name a sprite by its row plus one. Parameterised suites cover the
 * objects of the hit test, the section borders and overlapping pairs. The last test uses a real
 * settings file and reads it back through a second store.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"
#include "saver/Scene.h"
#include "settings/FileStore.h"
#include "settings/Schema.h"

namespace {

namespace saver = corv::saver;
using corv::saver::Form1;
using corv::saver::SpriteId;
using corv::testing::Form1Fixture;

// Key codes: X enters the placement mode and Z goes back to the normal mode.
constexpr int kX = 88, kZ = 90;

// The display in the custom placement mode with its scenery sprites numbered as the scenery
// creation numbers them, each 10 x 10 and out of the mouse's way at the top left.
class Form1PlacementTest : public ::testing::Test {
 protected:
  // Sprite n must belong to table row n - 1, because the tests pass literal numbers such as 24 for
  // Statue2. Creating the sprites in any other order would attach those numbers to other objects.
  Form1PlacementTest() {
    for (int n = 1; n <= saver::kSceneryCount; ++n) {
      const int sprite = fx.sprites.CreateSprite();
      fx.sprites.LoadSpriteFrame(sprite, 1, "scenery" + std::to_string(n), -1);
      saver::kScenery[n - 1].fields.sprite(form) = sprite;
    }
    // With StartupDone set, a mouse move in the normal mode can end the display, so the form has
    // to be in the placement mode before a test moves the mouse.
    form.StartupDone = -1;
    form.MouseSens = 1;
    form.TegoDDrw1_KeyDown(kX, 0);
  }

  // Puts the sprite's top left corner at (x, y).
  void Place(SpriteId sprite, int x, int y) {
    fx.sprites.SetSpriteX(sprite, x);
    fx.sprites.SetSpriteY(sprite, y);
  }

  // The engine's mouse and the event's arguments get the same point, so the two sources agree
  // during the press.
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

  // Leaves the engine's mouse where the last press or move put it; what gets saved comes from the
  // sprite, not from this point.
  void ReleaseAt(int x, int y) { form.TegoDDrw1_MouseUp(1, 0, x, y); }

  // The marker tells a key that was never written from one stored with an empty value.
  std::string Stored(const char* section, const char* key) {
    const std::string* value = fx.store.Get(section, key);
    return value ? *value : "<missing>";
  }

  // Must stay above form, which is built from its services: members are constructed in this order
  // and destroyed in reverse.
  Form1Fixture fx;
  Form1 form{fx.Services()};
};

struct ObjectRow {
  std::string name;
  SpriteId sprite;
  // Offset from the sprite's top left corner to the mouse while dragging, so the sprite lands at
  // mouse minus grab.
  int grabX, grabY;
  std::string section;
};

void PrintTo(const ObjectRow& row, std::ostream* os) { *os << row.name; }

// Every object the hit test tries, as the scene table describes it.
std::vector<ObjectRow> Catalogue() {
  std::vector<ObjectRow> rows;
  for (int row : saver::kSceneryHitOrder) {
    const saver::SceneryObject& object = saver::kScenery[row];
    // Rows count from 0 and sprites from 1: City in row 14 is sprite 15.
    rows.push_back({std::string(saver::PickedName(object)), row + 1, object.grab.x, object.grab.y,
                    std::string(object.positions)});
  }
  return rows;
}

class EveryObjectTest : public Form1PlacementTest,
                        public ::testing::WithParamInterface<ObjectRow> {};

// Picks the object alone under the mouse, drags it so that its grab point follows the mouse,
// and saves the position its sprite reached under the object's own keys and section.
TEST_P(EveryObjectTest, IsPickedDraggedAndSaved) {
  const ObjectRow& row = GetParam();
  Place(row.sprite, 300, 300);
  // Five pixels inside the 10 x 10 sprite, while the other sprites stay near the origin, so no
  // second object can be hit.
  PressAt(305, 305);
  EXPECT_EQ(form.Dragging, 1);
  EXPECT_EQ(form.SelectedSprite, row.sprite);
  EXPECT_EQ(form.SelectedName, row.name);
  MoveTo(500, 450);
  ReleaseAt(500, 450);
  ASSERT_EQ(fx.store.writes.size(), 2u);
  // X and Y in one write: a program killed after the drop never leaves the object half moved.
  EXPECT_EQ(fx.store.batches.size(), 1u);
  EXPECT_EQ(fx.store.writes[0].section, row.section);
  EXPECT_EQ(fx.store.writes[0].key, row.name + "X");
  // With the castle's grab point (120, 68), a drop at (500, 450) stores 380 and 382.
  EXPECT_EQ(fx.store.writes[0].value, std::to_string(500 - row.grabX));
  EXPECT_EQ(fx.store.writes[1].section, row.section);
  EXPECT_EQ(fx.store.writes[1].key, row.name + "Y");
  EXPECT_EQ(fx.store.writes[1].value, std::to_string(450 - row.grabY));
  EXPECT_EQ(form.Dragging, 0);
  EXPECT_EQ(form.SelectedName, "");
}

// The object names become test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryObjectTest, ::testing::ValuesIn(Catalogue()),
                         [](const auto& info) { return info.param.name; });

// Pins the length of the hit order, since the suite above would simply run fewer cases if an
// object dropped out of it. Shell and water are not among the 43.
TEST_F(Form1PlacementTest, EveryPlaceableObjectIsInTheHitTest) {
  EXPECT_EQ(Catalogue().size(), 43u);
}

struct BoundaryCase {
  const char* name;
  SpriteId sprite;
  const char* section;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class SectionBoundaryTest : public Form1PlacementTest,
                            public ::testing::WithParamInterface<BoundaryCase> {};

// The three position sections split the objects between sprites 15 and 16 and between 30 and
// 31.
TEST_P(SectionBoundaryTest, SavesIntoTheSectionOfItsKeys) {
  const BoundaryCase& c = GetParam();
  Place(c.sprite, 300, 300);
  PressAt(305, 305);
  EXPECT_EQ(form.SelectedName, c.name);
  // No move came in between: a plain click on an object still writes both coordinates.
  ReleaseAt(305, 305);
  ASSERT_EQ(fx.store.writes.size(), 2u);
  EXPECT_EQ(fx.store.writes[0].section, c.section);
  EXPECT_EQ(fx.store.writes[1].section, c.section);
}

INSTANTIATE_TEST_SUITE_P(Edges, SectionBoundaryTest,
                         ::testing::Values(BoundaryCase{"City", 15, "Positions"},
                                           BoundaryCase{"Horse", 16, "Positions2"},
                                           BoundaryCase{"Coral4", 30, "Positions2"},
                                           BoundaryCase{"Coral5", 31, "Positions3"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sprites 1 and 2 lie right under the mouse here, so the miss comes from their absence in the hit
// order, not from their position.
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

// Both sprites cover the pressed point. The hit test lets a later match replace an earlier one,
// which is why the order of kSceneryHitOrder matters.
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

// The hit test looks at neither the object's switch nor the screen's edges: (-395, 5) lies inside
// the sprite parked at (-400, 0).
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
  // Clicks and moves in the placement mode must not end the display, even when they hit nothing.
  EXPECT_FALSE(fx.windows.ended);
}

TEST_F(Form1PlacementTest, AMissKeepsTheSelectionAndAHitReplacesIt) {
  Place(form.CastleSprite, 300, 300);
  Place(form.AnchorSprite, 100, 100);
  PressAt(305, 305);
  // This press hits nothing, and the castle stays selected from the press before.
  PressAt(600, 500);
  EXPECT_EQ(form.SelectedName, "Castle");
  PressAt(105, 105);
  EXPECT_EQ(form.SelectedName, "Anchor");
  EXPECT_EQ(form.SelectedSprite, form.AnchorSprite);
  // A new hit takes over the grab point as well; with the old one the anchor would be dragged by
  // the castle's offset.
  EXPECT_EQ(form.GrabX, 74);
  EXPECT_EQ(form.GrabY, 40);
}

TEST_F(Form1PlacementTest, CastleSavedWhereItsSpriteStandsWithTheSign) {
  Place(form.CastleSprite, 240, 266);
  // The press is 5 and 4 pixels from the corner, but that offset is not kept: the first move puts
  // the grab point under the mouse, giving 370 - 120 = 250 and 28 - 68 = -40.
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

// Moves the sprite behind the form's back between press and release. The stored 12 and 34 show
// that the release asks the engine instead of computing from the mouse.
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
  // Coral7's grab point is (75, 25): -1000 - 75 = -1075 and 2000 - 25 = 1975, both stored
  // unchanged.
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
  // The save spells the key with a small h and the load with a capital H, so the round trip
  // depends on the store ignoring case in keys. The grab point (33, 109) turns the drop into 100
  // and 300.
  EXPECT_EQ(fx.store.writes[0].key, "LighthouseX");
  EXPECT_EQ(fx.store.ReadSetting("Positions2", "LightHouseX", "1"), "100");
  EXPECT_EQ(fx.store.ReadSetting("Positions2", "LightHouseY", "1"), "300");
}

TEST_F(Form1PlacementTest, SelectionSurvivesZAndIsSavedAfterTheNextX) {
  Place(form.CastleSprite, 300, 300);
  PressAt(305, 305);
  form.TegoDDrw1_KeyDown(kZ, 0);
  // In the normal mode the release neither saves nor clears the selection, so the drag is still
  // pending when X comes again.
  ReleaseAt(305, 305);
  EXPECT_TRUE(fx.store.writes.empty());
  EXPECT_EQ(form.Dragging, 1);
  EXPECT_EQ(form.SelectedName, "Castle");
  form.StartupDone = 0;  // keeps the normal-mode move below from ending the display
  MoveTo(600, 400);
  EXPECT_EQ(fx.sprites.GetSpriteX(form.CastleSprite), 300) << "no dragging in the normal mode";
  form.TegoDDrw1_KeyDown(kX, 0);
  MoveTo(220, 168);
  // The drag resumes without a new press: 220 - 120 and 168 - 68 give 100 and 100.
  ReleaseAt(220, 168);
  EXPECT_EQ(Stored("Positions", "CastleX"), "100");
  EXPECT_EQ(Stored("Positions", "CastleY"), "100");
  EXPECT_EQ(form.Dragging, 0);
}

// A fresh folder for one settings file, removed with everything in it.
struct TempFolder {
  TempFolder() {
    // mkdtemp replaces the X characters in place, hence the writable string. If it fails, path
    // stays empty, which the test asserts against.
    std::string pattern = (std::filesystem::temp_directory_path() / "corv-place-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    // The error code overload reports a failed removal here instead of throwing out of a
    // destructor.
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
  // The fields are filled by position, so the order must match Form1Services. The file store takes
  // the place of the fake one; the rest are the fixture's fakes.
  Form1 form({store, fakes.sprites, fakes.sound, fakes.modes, fakes.ticks, fakes.calendar,
              fakes.seconds, fakes.cursor, fakes.screenSaver, fakes.messages, fakes.random,
              fakes.windows, fakes.installPath});
  // Sprites are numbered from 1, so eighteen of them are needed before number 18 exists for the
  // lighthouse.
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

  // Opened while the first store is still alive, so the values must have reached the file at the
  // drop and not at the store's destruction.
  const corv::settings::FileStore nextStart(settingsFile);
  EXPECT_EQ(nextStart.ReadSetting("Positions2", "LightHouseX", "1"), "100");
  EXPECT_EQ(nextStart.ReadSetting("Positions2", "LightHouseY", "1"), "300");
  std::ifstream in(settingsFile);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // This search does respect case, unlike the store's lookup: the save must update the entry under
  // its existing spelling instead of adding a second one.
  EXPECT_EQ(text.find("LighthouseX"), std::string::npos) << "one entry, first spelling kept";
}

}  // namespace
