/*
 * Checks the control box's table of controls against a second description of the dialog written
 * out by hand, so that a slip in either shows as a difference. The two sides are joined by display
 * name, with array members spelled name(index), and compared for caption, store key, read default
 * and load step. Other tests hold the table against the settings schema, the picture folder and
 * its own layout rules. The tests only read the table, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "controlbox/Controls.h"
#include "platform/AsciiCase.h"
#include "platform/PathResolver.h"
#include "settings/Schema.h"

namespace corv::controlbox {
namespace {

// A setting control as the dialog has it, written out by hand: the key as its writer spells it,
// the read's default, and its step in GetRegSettings (0: read by Form_Load alone).
struct Expected {
  // As DisplayName spells it, since the test looks the control up by this text.
  std::string name;
  Kind kind;
  std::string caption;
  // Compared letter for letter with what the control writes, so case matters here: chkBGCliffsLeft
  // has "scenery" where its neighbours have "Scenery".
  std::string section, key;
  // Checked for scroll bars only. The minimum may be the larger number, as in 100 to 1 for the
  // fish speeds or 0 to -2500 for the volume, so the two must not be sorted.
  int min, max;
  std::string readDefault;
  int step;
};

std::string Indexed(const std::string& name, int index) {
  return name + "(" + std::to_string(index) + ")";
}

// The order of the rows has no meaning, because they are matched by name;
// LoadsInGetRegSettingsOrder checks the order of loading.
std::vector<Expected> ExpectedSettingControls() {
  constexpr Kind kCheck = Kind::kCheckBox;
  constexpr Kind kBar = Kind::kHScrollBar;
  std::vector<Expected> e = {
      {"cboWater", Kind::kDropDownCombo, "Water Backgrounds", "Settings", "Water", 0, 0, "", 7},
      {"optWater(0)", Kind::kOptionButton, "Image", "Settings", "WaterType", 0, 0, "1", 19},
      {"optWater(1)", Kind::kOptionButton, "Black", "Settings", "WaterType", 0, 0, "1", 19},
      {"ChkTurtle", kCheck, "Show", "Fish", "ShowTurtle", 0, 1, "", 13},
      {"ChkDolphin", kCheck, "Show", "Fish", "ShowDolphin", 0, 1, "", 13},
      {"ChkShark", kCheck, "Show", "Fish", "ShowShark", 0, 1, "", 13},
      {"HSBSpeedTurtle", kBar, "", "Fish", "Turtle", 100, 1, "", 15},
      {"HSBSpeedDolphin", kBar, "", "Fish", "Dolphin", 100, 1, "", 15},
      {"HSBSpeedShark", kBar, "", "Fish", "Shark", 100, 1, "", 15},
      {"hsbFreqTurtle", kBar, "", "Fish", "FreqTurtle", 25, 60, "", 17},
      {"hsbFreqDolphin", kBar, "", "Fish", "FreqDolphin", 25, 60, "", 17},
      {"hsbFreqShark", kBar, "", "Fish", "FreqShark", 25, 60, "", 17},
      {"chkBGCliffsLeft", kCheck, "Left Side", "scenery", "BGRocksLeft", 0, 1, "1", 20},
      {"chkBGCliffsCenter", kCheck, "Center", "Scenery", "BGRocksCenter", 0, 1, "1", 20},
      {"chkBGCliffsRight", kCheck, "Right Side", "Scenery", "BGRocksRight", 0, 1, "1", 20},
      {"chkColorFish", kCheck, "Show Fish", "Scenery", "ColorFish", 0, 1, "1", 26},
      {"chkSound", kCheck, "Sound On", "Settings", "Sound", 0, 1, "1", 4},
      {"cboSoundOff", Kind::kDropDownCombo, "Never", "Settings", "SoundOff", 0, 0, "1", 5},
      {"vsbVolume", Kind::kVScrollBar, "", "Settings", "Volume", 0, -2500, "1", 6},
      {"hsbMouseS", kBar, "", "Settings", "MouseSens", 2, 20, "1", 25},
      {"chkBubblesEffect1", kCheck, "Bubbles On", "Settings", "Bubbles", 0, 1, "1", 27},
      {"vsbSpeed", Kind::kVScrollBar, "", "Settings", "BubSpeed", 1, 30, "1", 28},
      {"chkShowMessage", kCheck, "Show Message", "Settings", "ShowMessage", 0, 1, "1", 1},
      {"txtFontSizeMsg", Kind::kTextBox, "", "Settings", "FontSizeMsg", 0, 0, "1", 3},
      {"txtMessage", Kind::kTextBox, "", "Settings", "Message", 0, 0, "1", 2},
      {"cboFontsScreen", Kind::kDropDownList, "", "Settings", "SelectedFont", 0, 0, "1", 24},
      {"chkFonts", kCheck, "", "Settings", "CheckFont", 0, 1, "1", 0},
      {"chkCalendar", kCheck, "Show", "Settings", "Calendar", 0, 1, "1", 10},
      {"chkPowerSave", kCheck, "Disable any Power Saving settings", "Settings", "PwrSave", 0, 1,
       "0", 29},
  };
  // The control index starts at 0 and the key number at 1: ChkFish(0) writes ShowFish1 and
  // ChkFish(8) writes ShowFish9.
  for (int i = 0; i < 9; ++i) {
    const std::string k = std::to_string(i + 1);
    e.push_back({Indexed("ChkFish", i), kCheck, "Show", "Fish", "ShowFish" + k, 0, 1, "", 12});
    e.push_back({Indexed("HSBSpeed", i), kBar, "", "Fish", "FishSpeed" + k, 100, 1, "", 14});
    e.push_back({Indexed("hsbFreq", i), kBar, "", "Fish", "FishFreq" + k, 25, 60, "", 16});
  }
  for (int i = 0; i < 6; ++i) {
    const std::string k = std::to_string(i + 1);
    e.push_back({Indexed("chkOBottom", i), kCheck, "Ocean Bottom " + k, "Scenery", "OBottom" + k, 0,
                 1, "", 18});
  }
  const char* walls[] = {"Brick", "Stone", "Pebble", "Rock", "Sea", "Do Not Show Any Of These"};
  // All six buttons write the one key Bottom, so name and caption are what tells them apart. Each
  // row carries step 11, though the table has it at the first button only; the test allows for
  // that.
  for (int i = 0; i < 6; ++i) {
    e.push_back({Indexed("optBottom", i), Kind::kOptionButton, walls[i], "Settings", "Bottom", 0, 0,
                 "1", 11});
  }
  for (int i = 0; i < 4; ++i) {
    e.push_back(
        {Indexed("optCal", i), Kind::kOptionButton, "", "Settings", "CalPos", 0, 0, "1", 9});
  }
  // Control name, caption and key. None follows from the others: chkHorse has the caption "Trojan
  // Horse", and chkLightHouse has "Lighthouse" but writes LightHouse.
  const std::vector<std::vector<std::string>> artifacts = {
      {"chkCastle", "Castle", "Castle"},
      {"chkColumns", "Columns", "Columns"},
      {"chkTreasure", "Treasure", "Treasure"},
      {"chkLightHouse", "Lighthouse", "LightHouse"},
      {"chkAnchor", "Anchor", "Anchor"},
      {"chkCity", "City", "City"},
      {"chkLighthouse2", "Lighthouse 2", "LightHouse2"},
      {"chkPyramid", "Pyramid", "Pyramid"},
      {"chkTotem", "Totem", "Totem"},
      {"chkStatue", "Statue", "Statue"},
      {"chkLiberty", "Liberty", "Liberty"},
      {"chkStatue2", "Statue 2", "Statue2"},
      {"chkRome", "Rome", "Rome"},
      {"chkHorse", "Trojan Horse", "Horse"}};
  for (const auto& a : artifacts)
    e.push_back({a[0], kCheck, a[1], "Artifacts", a[2], 0, 1, "1", 21});
  // The control's number is padded and the key's is not: chkPlantLife01 writes Plant1.
  for (int i = 1; i <= 14; ++i) {
    const std::string two = (i < 10 ? "0" : "") + std::to_string(i);
    e.push_back(
        {"chkPlantLife" + two, kCheck, "", "Corals", "Plant" + std::to_string(i), 0, 1, "1", 22});
  }
  // Here the key is padded too: chkCliff01 writes Cliff01.
  for (int i = 1; i <= 5; ++i) {
    const std::string two = "0" + std::to_string(i);
    e.push_back({"chkCliff" + two, kCheck, "", "Scenery", "Cliff" + two, 0, 1, "1", 23});
  }
  return e;
}

// The pointers lead into the table behind Controls(), which must outlive the map. Two controls
// with the same display name would leave one entry, and the size check in the test below would
// then come out short.
std::map<std::string, const Control*> SettingControlsByName() {
  std::map<std::string, const Control*> byName;
  for (const Control& control : Controls()) {
    if (IsSettingControl(control)) byName[DisplayName(control)] = &control;
  }
  return byName;
}

TEST(ControlTable, HoldsEverySettingControlAsTheDialogHasIt) {
  const std::vector<Expected> expected = ExpectedSettingControls();
  const auto table = SettingControlsByName();
  // The loop finds controls that the table lacks; the equal size is what rules out extra ones.
  EXPECT_EQ(table.size(), expected.size());
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    const auto found = table.find(e.name);
    // ASSERT, because the next line dereferences what was found.
    ASSERT_NE(found, table.end());
    const Control& c = *found->second;
    EXPECT_EQ(c.kind, e.kind);
    EXPECT_EQ(c.caption, e.caption);
    EXPECT_EQ(WriteSection(c), e.section);
    EXPECT_EQ(WriteKey(c), e.key);
    EXPECT_EQ(c.readDefault, e.readDefault);
    if (e.kind == Kind::kHScrollBar || e.kind == Kind::kVScrollBar) {
      EXPECT_EQ(c.min, e.min);
      EXPECT_EQ(c.max, e.max);
    }
    // An option array is loaded once, at its first member.
    const bool loadedHere = c.kind != Kind::kOptionButton || c.index == 0;
    // optBottom(0) must have step 11 and optBottom(1) to optBottom(5) step 0, although every
    // expected row says 11.
    EXPECT_EQ(c.load.step, loadedHere ? e.step : 0);
  }
}

TEST(ControlTable, EveryKeyTheDialogReadsOrWritesIsAKeyOfTheSchema) {
  for (const Control& c : Controls()) {
    if (!IsSettingControl(c)) continue;
    SCOPED_TRACE(DisplayName(c));
    EXPECT_TRUE(settings::FirstRunValue(c.section, c.key).found);
    // The store ignores letter case in names, so a control may read and write a key in different
    // spellings, but both must name the same entry or a saved value would not be read back.
    EXPECT_TRUE(platform::SameName(WriteSection(c), c.section));
    EXPECT_TRUE(platform::SameName(WriteKey(c), c.key));
    // An empty key2 means that the control has no second key.
    if (!c.key2.empty()) {
      EXPECT_TRUE(settings::FirstRunValue(c.section, c.key2).found);
    }
  }
}

TEST(ControlTable, LoadsInGetRegSettingsOrder) {
  std::vector<std::string> order;
  for (const Control* c : LoadOrder()) order.push_back(DisplayName(*c));
  // These are steps 1 to 7 and 9 to 11 of the hand-written rows. An option array appears with its
  // first member only, and chkFonts, whose step is 0, does not appear at all.
  std::vector<std::string> expected = {
      "chkShowMessage", "txtMessage", "txtFontSizeMsg", "chkSound",    "cboSoundOff",
      "vsbVolume",      "cboWater",   "optCal(0)",      "chkCalendar", "optBottom(0)"};
  for (int i = 0; i < 9; ++i) expected.push_back(Indexed("ChkFish", i));
  // Controls that share a step still load in a fixed order, which the step number cannot show:
  // here it is dolphin, shark, turtle, with the turtle last.
  expected.insert(expected.end(), {"ChkDolphin", "ChkShark", "ChkTurtle"});
  for (int i = 0; i < 9; ++i) expected.push_back(Indexed("HSBSpeed", i));
  expected.insert(expected.end(), {"HSBSpeedDolphin", "HSBSpeedShark", "HSBSpeedTurtle"});
  for (int i = 0; i < 9; ++i) expected.push_back(Indexed("hsbFreq", i));
  expected.insert(expected.end(), {"hsbFreqDolphin", "hsbFreqShark", "hsbFreqTurtle"});
  for (int i = 0; i < 6; ++i) expected.push_back(Indexed("chkOBottom", i));
  // The artifacts after the cliffs all have step 21 and load in another order than the list in
  // ExpectedSettingControls, starting with chkHorse.
  expected.insert(expected.end(),
                  {"optWater(0)", "chkBGCliffsLeft", "chkBGCliffsCenter", "chkBGCliffsRight",
                   "chkHorse", "chkLightHouse", "chkColumns", "chkCastle", "chkTreasure",
                   "chkAnchor", "chkStatue", "chkLighthouse2", "chkCity", "chkLiberty",
                   "chkPyramid", "chkTotem", "chkRome", "chkStatue2"});
  for (int i = 1; i <= 14; ++i) {
    expected.push_back("chkPlantLife" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  }
  for (int i = 1; i <= 5; ++i) expected.push_back("chkCliff0" + std::to_string(i));
  expected.insert(expected.end(), {"cboFontsScreen", "hsbMouseS", "chkColorFish",
                                   "chkBubblesEffect1", "vsbSpeed", "chkPowerSave"});
  // Compares the whole sequence, so a control that is swapped, left out or loaded twice fails.
  EXPECT_EQ(order, expected);
}

TEST(ControlTable, PagesInTabOrder) {
  std::vector<std::string> captions;
  for (const PageDef& page : Pages()) captions.emplace_back(page.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Water", "Fish", "Scenery", "Settings", "Artifacts",
                                                "Plants", "Music"}));
  // The Music page has its place in the tab row, but no control of the table may lie on it.
  for (const Control& c : Controls()) EXPECT_NE(c.page, Page::kMusic) << DisplayName(c);
}

// Where the layout is ours (the Fish, Artifacts and Plants grids, the thumbnails), nothing may
// leave its frame or the page, and no two controls a user works may overlap.
TEST(ControlTable, ControlsStayInsideTheirContainersAndDoNotOverlap) {
  // The position of inner is measured from the corner of outer, so only the size of outer is used.
  // Touching the edge is allowed: left 100 and width 200 just fit a width of 300.
  const auto inside = [](const Twips& inner, const Twips& outer) {
    return inner.left >= 0 && inner.top >= 0 && inner.left + inner.width <= outer.width &&
           inner.top + inner.height <= outer.height;
  };
  // The comparisons are strict, so neighbours that share an edge do not overlap: one that ends at
  // 100 and one that starts at 100 pass.
  const auto overlap = [](const Twips& a, const Twips& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  // The kinds a user works or looks at as a picture. Controls of other kinds may lie over each
  // other without failing the test.
  const auto worked = [](const Control& c) {
    return IsSettingControl(c) || c.kind == Kind::kButton || c.kind == Kind::kEchoBox ||
           c.kind == Kind::kThumbnail;
  };
  for (const Control& c : Controls()) {
    // A control in a frame is measured against that frame, one on the window against the client
    // area, and any other against the tab control. A container must be the name of a control in
    // the table, as the result of FindControl is used unchecked.
    const Twips outer = c.container.empty() ? (c.page == Page::kWindow ? kClientArea : kTabControl)
                                            : FindControl(c.container)->rect;
    EXPECT_TRUE(inside(c.rect, outer)) << DisplayName(c);
    // The tab control's area includes its row of tabs, so a control lying directly on a page must
    // start below that row.
    if (c.page != Page::kWindow && c.container.empty()) {
      EXPECT_GE(c.rect.top, kTabRowHeight) << DisplayName(c) << " lies in the tab row";
    }
    for (const Control& d : Controls()) {
      // Going by address takes each pair once and never a control with itself, which relies on the
      // table being one array. Controls in different containers are skipped, since their positions
      // count from different corners.
      if (&d <= &c || d.page != c.page || d.container != c.container) continue;
      if (worked(c) && worked(d)) {
        EXPECT_FALSE(overlap(c.rect, d.rect)) << DisplayName(c) << " and " << DisplayName(d);
      }
    }
  }
}

TEST(ControlTable, FiftySixThumbnailsOfPicturesTheInstallFolderHolds) {
  int thumbnails = 0;
  for (const Control& c : Controls()) {
    if (c.kind != Kind::kThumbnail) continue;
    ++thumbnails;
    // The picture's path is passed on as the table spells it; only the next test turns backslashes
    // into slashes, and just for comparing.
    EXPECT_TRUE(
        platform::ResolvePath(std::string(CORVELLANTH_STAGE_DIR "/") + std::string(c.picture)))
        << c.picture;
  }
  // Without the count the test would also pass on a table that has no thumbnails.
  EXPECT_EQ(thumbnails, 56);
}

// The thumbnails take their pictures from the scene table; written out here as the dialog shows
// them, one of each kind ("/" between folders).
TEST(ControlTable, ThumbnailsShowThePicturesOfWhatTheirControlsChoose) {
  // A control that is not found gives a text such as "no picFish", so the comparison fails with a
  // readable message and no null pointer is followed.
  const auto picture = [](std::string_view name, int index) {
    const Control* c = FindControl(name, index);
    if (!c) return std::string("no ") + std::string(name);
    std::string path = c->picture;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  };
  // The index follows the dialog's fish: 0 to 8 are the nine numbered ones, and the turtle and the
  // shark come after them at 9 and 11.
  EXPECT_EQ(picture("picFish", 0), "fish/1Angel5.bmp");
  EXPECT_EQ(picture("picFish", 9), "fish/Turtle4.bmp");
  EXPECT_EQ(picture("picFish", 11), "fish/Shark5.bmp");
  EXPECT_EQ(picture("picOBottom", 2), "Bottom/bottom03.bmp");
  EXPECT_EQ(picture("picWall", 0), "Bottom/brickwall.bmp");        // Brick
  // Caption and file name do not agree for the walls: "Stone" shows rockwall and "Rock" shows
  // oldwall. Go by the index.
  EXPECT_EQ(picture("picWall", 1), "Bottom/rockwall.bmp");         // Stone
  EXPECT_EQ(picture("picWall", 3), "Bottom/oldwall.bmp");          // Rock
  EXPECT_EQ(FindControl("picWall", 5), nullptr);                   // Do Not Show Any Of These
  // The index counts as in the artifacts list of ExpectedSettingControls, where 3 is the
  // lighthouse, 8 the totem and 9 the statue. The totem's picture is Statue2.bmp.
  EXPECT_EQ(picture("picArtifact", 3), "Artifacts/Litehous.bmp");  // Lighthouse
  EXPECT_EQ(picture("picArtifact", 8), "Artifacts/Statue2.bmp");   // Totem
  EXPECT_EQ(picture("picArtifact", 9), "Artifacts/Statue.bmp");    // Statue
  EXPECT_EQ(picture("picSmallPlant", 13), "Plants/coral14.bmp");
  EXPECT_EQ(picture("picLargePlant", 4), "Plants/cliff05.bmp");
}

TEST(ControlTable, EchoBoxesBelongToTheBarsThatWriteAtEveryStepOfADrag) {
  int bars = 0;
  for (const Control& c : Controls()) {
    if (c.kind != Kind::kHScrollBar && c.kind != Kind::kVScrollBar) continue;
    ++bars;
    SCOPED_TRACE(DisplayName(c));
    // The volume bar is the one exception: it must have neither a scroll handler nor an echo box,
    // and every other bar must have both.
    const bool volume = c.name == "vsbVolume";
    EXPECT_EQ(c.scrollHandler, !volume);
    EXPECT_EQ(c.echo.empty(), volume);
    if (!volume) {
      // The echo box is looked up with the bar's own index, so each bar of an array needs an echo
      // box of the same number.
      EXPECT_EQ(FindControl(c.echo, c.index)->kind, Kind::kEchoBox);
    }
  }
  // Nine speeds and nine frequencies for the numbered fish, six bars for turtle, dolphin and
  // shark, and vsbVolume, hsbMouseS and vsbSpeed: 9 + 9 + 6 + 3 = 27.
  EXPECT_EQ(bars, 27);
}

}  // namespace
}  // namespace corv::controlbox
