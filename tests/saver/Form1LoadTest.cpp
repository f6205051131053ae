/*
 * Loads Form1 from a store of settings and checks what the load read, in which order, and what
 * each value became, then checks how the form closes down. A test fills the store first, builds
 * the form on the fixture's services and calls Form_Load. The store logs its reads and writes, and
 * the reads are held against a table built here. Load tests that are not about the first run set
 * the marker to 2, since otherwise the load writes its own values before reading them back.
 */
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"
#include "settings/Schema.h"

namespace corv::saver {
namespace {

using testing::Form1Fixture;

struct ExpectedRead {
  std::string section, key, def;
  bool operator==(const ExpectedRead&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ExpectedRead& r) {
  return out << r.section << "\\" << r.key << " (default \"" << r.def << "\")";
}

// Rows are only appended, so the order of the calls is the expected order of the reads, and a
// row's index is the index of the read it is held against.
class ReadTable {
 public:
  void Keys(const std::string& section, std::initializer_list<std::string> keys,
            const std::string& def) {
    for (const std::string& key : keys) reads_.push_back({section, key, def});
  }
  // prefix1 .. prefixN, each followed by the suffix.
  void Numbered(const std::string& section, const std::string& prefix, int first, int last,
                const std::string& def, const std::string& suffix = "") {
    for (int k = first; k <= last; ++k)
      reads_.push_back({section, prefix + std::to_string(k) + suffix, def});
  }
  // prefix1X, prefix1Y .. prefixNX, prefixNY.
  void Places(const std::string& section, const std::string& prefix, int first, int last) {
    // X and Y of one number stay next to each other, so Bottom from 1 to 6 adds twelve rows:
    // Bottom1X, Bottom1Y, Bottom2X and so on.
    for (int k = first; k <= last; ++k) {
      reads_.push_back({section, prefix + std::to_string(k) + "X", "1"});
      reads_.push_back({section, prefix + std::to_string(k) + "Y", "1"});
    }
  }
  const std::vector<ExpectedRead>& Reads() const { return reads_; }

 private:
  std::vector<ExpectedRead> reads_;
};

// The first-run marker, then every setting the display reads, in its reading order.
std::vector<ExpectedRead> ExpectedLoadReads() {
  ReadTable t;
  // The marker must head the table, since it decides whether the load writes first-run values
  // before it reads the rest.
  t.Keys("Settings", {"SetReg"}, "1");
  t.Keys("Settings",
         {"ShowMessage", "Message", "FontSizeMsg", "Bubbles", "Sound", "SoundOff", "Volume",
          "CalPos", "Calendar", "Water", "WaterType"},
         "1");
  t.Places("Positions", "Bottom", 1, 6);
  t.Keys("Settings", {"Bottom"}, "1");
  t.Keys("Positions", {"WallX", "WallY"}, "1");
  // The show switches take another default than the speeds below: a missing switch loads as 0, a
  // missing speed as 1.
  t.Numbered("Fish", "ShowFish", 1, 9, "");
  t.Keys("Fish", {"ShowDolphin", "ShowShark", "ShowTurtle"}, "");
  t.Keys("Scenery", {"ColorFish"}, "");
  t.Numbered("Fish", "FishSpeed", 1, 9, "1");
  t.Keys("Fish", {"Dolphin", "Shark", "Turtle"}, "1");
  t.Numbered("Fish", "FishFreq", 1, 9, "1");
  t.Keys("Fish", {"FreqDolphin", "FreqShark", "FreqTurtle"}, "1");
  t.Numbered("Scenery", "OBottom", 1, 6, "");
  t.Keys("Scenery", {"BGRocksLeft", "BGRocksCenter", "BGRocksRight"}, "1");
  t.Places("Positions", "DarkCliff", 1, 3);
  t.Keys("Positions", {"CastleX", "CastleY", "AnchorX", "AnchorY", "CityX", "CityY"}, "1");
  t.Keys("Positions2",
         {"TreasureX", "TreasureY", "LightHouseX", "LightHouseY", "ColumnsX",     "ColumnsY",
          "Statue1X",  "Statue1Y",  "Statue2X",    "Statue2Y",    "Lighthouse2X", "Lighthouse2Y",
          "LibertyX",  "LibertyY",  "PyramidX",    "PyramidY",    "TotemX",       "TotemY",
          "HorseX",    "HorseY",    "RomeX",       "RomeY"},
         "1");
  t.Keys("Artifacts",
         {"Horse", "LightHouse", "Columns", "Castle", "Treasure", "Anchor", "Statue", "Statue2",
          "Lighthouse2", "City", "Liberty", "Pyramid", "Totem", "Rome"},
         "1");
  t.Keys("Scenery", {"Cliff01", "Cliff02", "Cliff03", "Cliff04", "Cliff05"}, "1");
  t.Places("Positions3", "Cliff", 1, 5);
  t.Numbered("Corals", "Plant", 1, 14, "1");
  // The coral places are split over two sections: 1 to 4 in Positions2, 5 to 14 in Positions3.
  t.Places("Positions2", "Coral", 1, 4);
  t.Places("Positions3", "Coral", 5, 14);
  t.Keys("Settings", {"MouseSens", "BubSpeed"}, "1");
  return t.Reads();
}

// A store past its first run, so that no first-run value hides what a key reads as.
void PastFirstRun(Form1Fixture& fx) { fx.store.Set("Settings", "SetReg", "2"); }

struct LoadFixture : ::testing::Test {
  Form1Fixture fx;
  void SetUp() override { PastFirstRun(fx); }
};

TEST_F(LoadFixture, ReadsEverySettingInOrderWithItsOwnDefault) {
  Form1 form{fx.Services()};
  form.Form_Load();

  const std::vector<ExpectedRead> expected = ExpectedLoadReads();
  // A count written by hand guards the table itself: a row lost or doubled there fails here
  // instead of shifting each later comparison.
  ASSERT_EQ(expected.size(), 180u);
  ASSERT_GE(fx.store.reads.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& read = fx.store.reads[i];
    EXPECT_EQ((ExpectedRead{read.section, read.key, read.def}), expected[i]) << "read " << i;
  }
}

TEST_F(LoadFixture, MissingKeysTakeTheirReadsDefaults) {
  Form1 form{fx.Services()};
  form.Form_Load();

  EXPECT_TRUE(fx.store.writes.empty());
  EXPECT_EQ(form.Creature[kFish1].Show, 0);
  EXPECT_EQ(form.Creature[kTurtle].Show, 0);
  EXPECT_EQ(form.ColorFish, 0);
  EXPECT_EQ(form.OBottom[1], 0);
  EXPECT_EQ(form.Creature[kFish3].Speed, 1);
  // Not read but worked out from the speed: the default 1 falls in the band 1 to 10, whose rate is
  // 80.
  EXPECT_EQ(form.Creature[kFish3].Rate, 80);
  EXPECT_EQ(form.CoralX[14], 1);
  EXPECT_EQ(form.Message, "1");
  EXPECT_EQ(form.Water, "1");
  EXPECT_EQ(form.WaterType, "1");
  EXPECT_EQ(form.Bottom, "1");
  EXPECT_EQ(form.SoundOffValue, "1");
  EXPECT_EQ(form.InstallPath, "/install/");
}

// Each stored value differs from its key's default, so a value that lands in the wrong field shows
// up. Numbers may be negative or have blanks round them, while a message keeps its blanks.
TEST_F(LoadFixture, ValuesReachTheirOwnFields) {
  fx.store.Set("Positions2", "HorseX", "-769");
  fx.store.Set("Positions", "CityY", "356");
  fx.store.Set("Positions3", "Coral5Y", "  42 ");
  fx.store.Set("Positions2", "Coral4X", "17");
  fx.store.Set("Positions3", "Cliff2X", "300");
  fx.store.Set("Scenery", "Cliff03", "0");
  fx.store.Set("Artifacts", "Statue", "0");
  fx.store.Set("Fish", "FreqShark", "-5");
  fx.store.Set("Fish", "FishFreq9", "120");
  fx.store.Set("Fish", "ShowDolphin", "1");
  fx.store.Set("Settings", "Message", "  Hello, sea  ");
  Form1 form{fx.Services()};
  form.Form_Load();

  EXPECT_EQ(form.HorseX, -769);
  EXPECT_EQ(form.CityY, 356);
  EXPECT_EQ(form.CoralY[5], 42);
  EXPECT_EQ(form.CoralX[4], 17);
  EXPECT_EQ(form.CliffX[2], 300);
  EXPECT_EQ(form.ShowCliff[3], 0);
  EXPECT_EQ(form.ShowCliff[2], 1);
  EXPECT_EQ(form.Statue, 0);
  EXPECT_EQ(form.Statue2, 1);
  EXPECT_EQ(form.Creature[kShark].Freq, -5);
  EXPECT_EQ(form.Creature[kFish9].Freq, 120);
  EXPECT_EQ(form.Creature[kDolphin].Show, 1);
  EXPECT_EQ(form.Creature[kShark].Show, 0);
  EXPECT_EQ(form.Message, "  Hello, sea  ");
}

TEST_F(LoadFixture, SetsTheInitialRunState) {
  Form1 form{fx.Services()};
  form.Form_Load();

  EXPECT_EQ(form.FirstFrame, -1);
  EXPECT_EQ(form.StartupDone, 0);
  for (int k = kFish1; k <= kTurtle; ++k) {
    EXPECT_EQ(form.Creature[k].Waiting, k == kFish1 ? 0 : -1) << "creature " << k;
    EXPECT_EQ(form.Creature[k].RestCount, 0) << "creature " << k;
  }
  for (int k : {kFish8, kFish9}) {
    EXPECT_EQ(form.Creature[k].Behaviour, 1);
    EXPECT_EQ(form.Creature[k].BehaviourCount, 0);
  }
  // The drift reference is the side a creature comes in from: 800 for those swimming left, 0 for
  // those swimming right.
  EXPECT_EQ(form.Creature[kFish3].DriftRefX, 800);
  EXPECT_EQ(form.Creature[kFish7].DriftRefX, 800);
  EXPECT_EQ(form.Creature[kDolphin].DriftRefX, 800);
  EXPECT_EQ(form.Creature[kFish4].DriftRefX, 0);
  EXPECT_EQ(form.Creature[kFish5].DriftRefX, 0);
  // Slot 0 is a filler so that k from 1 to 5 indexes directly. Dark fish 1 starts at once; the
  // others begin waiting, each with a different rest count.
  const std::array<Int16, 6> waiting{0, 0, -1, -1, -1, -1};
  const std::array<Int16, 6> rested{0, 0, 34, 31, 24, 17};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(form.Creature[DarkFish(k)].Waiting, waiting[k]) << "dark fish " << k;
    EXPECT_EQ(form.Creature[DarkFish(k)].RestCount, rested[k]) << "dark fish " << k;
  }
}

// A speed picks its rate by bands that include their upper end: 10 gives 80 and 11 gives 95.
// Outside 1 to 100 the load ends with rate 0. Fractions are rounded first, halves to the even
// number, so 10.5 becomes 10 and stays in the first band.
TEST(Form1Load, RateFollowsEachCreaturesOwnSpeed) {
  struct Case {
    const char* speed;
    Int16 rate;
  } cases[] = {{"0", 0},     {"1", 80},   {"10", 80},  {"11", 95},   {"20", 95},
               {"21", 130},  {"35", 140}, {"50", 150}, {"51", 160},  {"99", 200},
               {"100", 200}, {"101", 0},  {"-3", 0},   {"32767", 0}, {"10.5", 80}};
  for (const Case& c : cases) {
    Form1Fixture run;
    PastFirstRun(run);
    run.store.Set("Fish", "FishSpeed3", c.speed);
    run.store.Set("Fish", "Turtle", c.speed);
    Form1 form{run.Services()};
    form.Form_Load();
    EXPECT_EQ(form.Creature[kFish3].Rate, c.rate) << "FishSpeed3 " << c.speed;
    EXPECT_EQ(form.Creature[kTurtle].Rate, c.rate) << "Turtle " << c.speed;
    // The others keep the rate of the missing speed's default 1.
    EXPECT_EQ(form.Creature[kFish2].Rate, 80);
    EXPECT_EQ(form.Creature[kShark].Rate, 80);
    // The sprite animates at the rate the load found.
    EXPECT_EQ(run.sprites.At(form.Creature[kTurtle].Sprite)->rate, c.rate);
  }
}

// 77 differs from the band rates expected here, so getting it back proves that the argument was
// passed through.
TEST(RateFromSpeed, KeepsTheGivenRateOutsideOneToHundred) {
  EXPECT_EQ(Form1::RateFromSpeed(0, 77), 77);
  EXPECT_EQ(Form1::RateFromSpeed(101, 77), 77);
  EXPECT_EQ(Form1::RateFromSpeed(-32768, 77), 77);
  EXPECT_EQ(Form1::RateFromSpeed(30, 77), 130);
  EXPECT_EQ(Form1::RateFromSpeed(31, 77), 140);
  EXPECT_EQ(Form1::RateFromSpeed(90, 77), 190);
  EXPECT_EQ(Form1::RateFromSpeed(91, 77), 200);
}

struct TextCase {
  const char* stored;  // nullptr: the key is missing
  const char* expected;
};

// Zero is judged by value, so "0.0" counts as well. Otherwise the text is kept as stored while its
// number, times 60, becomes the seconds: "05" stays "05" and gives 300. Text that is no number
// falls back to "1", as a missing key does.
TEST(Form1Load, SoundOffReadsAsNeverOnlyForZeroAndIsSetUpOtherwise) {
  struct Case {
    const char* stored;  // nullptr: the key is missing
    const char* expected;
    Int16 offSeconds;  // set up by SoundOff, which a "Never" does not call
  } cases[] = {{"0", "Never", 0}, {"0.0", "Never", 0}, {"10", "10", 600},
               {"05", "05", 300}, {"abc", "1", 60},    {nullptr, "1", 60}};
  for (const Case& c : cases) {
    Form1Fixture run;
    PastFirstRun(run);
    if (c.stored) run.store.Set("Settings", "SoundOff", c.stored);
    Form1 form{run.Services()};
    form.Form_Load();
    EXPECT_EQ(form.SoundOffValue, c.expected) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(form.SoundOffSeconds, c.offSeconds) << (c.stored ? c.stored : "missing");
  }
}

// Parsing stops at the first character that does not belong to the number: " 3abc" gives "3", and
// "x" gives "0". The default "1" is for a missing key, so here, unlike with SoundOff, unreadable
// text and a missing key end differently.
TEST(Form1Load, BottomKeepsTheLeadingNumberAsShortText) {
  const TextCase cases[] = {{"6", "6"},     {"4.0", "4"}, {"x", "0"},
                            {" 3abc", "3"}, {"", "0"},    {nullptr, "1"}};
  for (const TextCase& c : cases) {
    Form1Fixture run;
    PastFirstRun(run);
    if (c.stored) run.store.Set("Settings", "Bottom", c.stored);
    Form1 form{run.Services()};
    form.Form_Load();
    EXPECT_EQ(form.Bottom, c.expected) << (c.stored ? c.stored : "missing");
  }
}

// True is held as -1, so comparing a switch with 1 would miss it. "maybe" is neither a truth word
// nor a number and ends as 0, like the missing OBottom4.
TEST_F(LoadFixture, OceanBottomSwitchesReadAsBooleans) {
  fx.store.Set("Scenery", "OBottom1", "True");
  fx.store.Set("Scenery", "OBottom2", "false");
  fx.store.Set("Scenery", "OBottom3", "1");
  fx.store.Set("Scenery", "OBottom5", "maybe");
  fx.store.Set("Scenery", "OBottom6", "0");
  Form1 form{fx.Services()};
  form.Form_Load();

  EXPECT_EQ(form.OBottom[1], -1);
  EXPECT_EQ(form.OBottom[2], 0);
  EXPECT_EQ(form.OBottom[3], -1);
  EXPECT_EQ(form.OBottom[4], 0);  // missing
  EXPECT_EQ(form.OBottom[5], 0);
  EXPECT_EQ(form.OBottom[6], 0);
}

// Halves round to the even neighbour: 12.5 gives 12, 13.5 gives 14. 40000 is above the Int16
// maximum of 32767 and falls back to 1, whereas -32768 just fits and is kept.
TEST(Form1Load, MessageFontSizeFallsBackToOneWhenItIsNoUsableNumber) {
  struct Case {
    const char* stored;
    Int16 expected;
  } cases[] = {{"", 1}, {"40000", 1}, {"12.5", 12}, {"13.5", 14}, {"-32768", -32768}, {"24", 24}};
  for (const Case& c : cases) {
    Form1Fixture run;
    PastFirstRun(run);
    run.store.Set("Settings", "FontSizeMsg", c.stored);
    Form1 form{run.Services()};
    form.Form_Load();
    EXPECT_EQ(form.FontSizeMsg, c.expected) << '"' << c.stored << '"';
  }
}

// The marker is compared as a number, so " 2.0" passes for 2. A missing marker, a 1 and text that
// is no number each make the load write the settings.
TEST(Form1Load, WritesTheFirstRunSettingsUnlessTheMarkerReadsAsTwo) {
  struct Case {
    const char* marker;  // nullptr: missing
    bool writes;
  } cases[] = {{"2", false}, {" 2.0", false}, {nullptr, true}, {"abc", true}, {"1", true}};
  for (const Case& c : cases) {
    Form1Fixture fx;
    if (c.marker) fx.store.Set("Settings", "SetReg", c.marker);
    Form1 form{fx.Services()};
    form.Form_Load();
    EXPECT_EQ(!fx.store.writes.empty(), c.writes) << (c.marker ? c.marker : "missing");
    EXPECT_EQ(fx.store.reads.front().key, "SetReg");
  }
}

// The load writes the first-run values and then reads them back, so the fields must match the
// schema and not the plain read defaults.
TEST(Form1Load, AnEmptyStoreStartsWithTheFirstRunValues) {
  Form1Fixture fx;
  Form1 form{fx.Services()};
  form.Form_Load();

  ASSERT_NE(fx.store.Get("Settings", "SetReg"), nullptr);
  EXPECT_EQ(*fx.store.Get("Settings", "SetReg"), "2");
  // Expected values come from the schema, so a changed first-run value needs no change here.
  // Numbers are compared as text, which needs plain decimal form in the schema: "05" would not
  // equal "5".
  const auto firstRun = [](const char* section, const char* key) {
    return std::string(settings::FirstRunValue(section, key).value);
  };
  EXPECT_EQ(std::to_string(form.Creature[kFish3].Speed), firstRun("Fish", "FishSpeed3"));
  EXPECT_EQ(std::to_string(form.Creature[kFish1].Show), firstRun("Fish", "ShowFish1"));
  EXPECT_EQ(form.Water, firstRun("Settings", "Water"));
  EXPECT_EQ(form.Bottom, firstRun("Settings", "Bottom"));
  EXPECT_EQ(std::to_string(form.CastleX), firstRun("Positions", "CastleX"));
  EXPECT_EQ(std::to_string(form.CoralY[14]), firstRun("Positions3", "Coral14Y"));
}

// One log for the services whose order the close-down relies on.
class OrderLog final : public platform::ScreenSaverState,
                       public platform::Cursor,
                       public ProgramWindows {
 public:
  // The overrides all push into one vector; separate fakes with logs of their own could not show
  // which call came first.
  void SetScreenSaverRunning(bool running) override {
    log.push_back(running ? "ScreenSaverRunning true" : "ScreenSaverRunning false");
  }
  int ShowCursor(bool show) override {
    // Follows the Win32 display count: showing adds one, hiding takes one off, the new count is
    // returned, and the cursor is visible from 0 up.
    count += show ? 1 : -1;
    log.push_back("ShowCursor " + std::to_string(count));
    return count;
  }
  void UnloadControlBox() override { log.push_back("UnloadControlBox"); }
  void UnloadPreview() override { log.push_back("UnloadPreview"); }
  void EndProgram() override { log.push_back("EndProgram"); }

  int count = 0;
  std::vector<std::string> log;
};

TEST(Form1CloseDown, ClearsTheRunningStateUnloadsEverythingAndEnds) {
  Form1Fixture fx;
  fx.sound.loadResult = 0;  // no sound could be loaded
  OrderLog order;
  Form1Services services = fx.Services();
  Form1 form{Form1Services{services.store, services.sprites, services.sound, services.modes,
                           services.ticks, services.calendar, services.seconds, order, order,
                           services.messages, services.random, order, services.installPath}};
  form.Form_Load();
  // The load hid the cursor once. The exact -1 matters, as a single ShowCursor in the close-down
  // must bring it back to 0.
  ASSERT_EQ(order.count, -1);
  order.log.clear();
  fx.sound.log.clear();

  form.CloseDown();

  // Whole vectors are compared, so an extra or repeated call fails as well as a wrong order.
  EXPECT_EQ(order.log, (std::vector<std::string>{"ScreenSaverRunning false", "UnloadControlBox",
                                                 "UnloadPreview", "ShowCursor 0", "EndProgram"}));
  EXPECT_EQ(fx.sound.log, (std::vector<std::string>{"FreeSound 0", "StopAllSounds"}));
  EXPECT_FALSE(form.Running());
  // The window is gone: closing down again unloads nothing.
  fx.sound.log.clear();
  form.CloseDown();
  EXPECT_TRUE(fx.sound.log.empty());
}

TEST(Form1CloseDown, RealServicesEndUpShownClearedAndEnded) {
  Form1Fixture fx;
  // Set by hand, so that the false read at the end shows a flag that was cleared and not one that
  // was unset from the start.
  fx.screenSaver.SetScreenSaverRunning(true);
  Form1 form{fx.Services()};
  form.Form_Load();
  EXPECT_FALSE(fx.cursor.Visible());

  form.CloseDown();

  EXPECT_EQ(fx.cursor.Count(), 0);
  EXPECT_TRUE(fx.cursor.Visible());
  EXPECT_FALSE(fx.screenSaver.Running());
  EXPECT_TRUE(fx.windows.ended);
}

// The window can go through Form_Unload without CloseDown. The sound and cursor work is then done
// there, and a later CloseDown must not repeat it: a second ShowCursor would push the count to 1.
TEST(Form1Unload, FreesTheSoundStopsAllAndShowsTheCursor) {
  Form1Fixture fx;
  fx.sound.loadResult = 0;
  Form1 form{fx.Services()};
  form.Form_Load();
  fx.sound.log.clear();

  form.Form_Unload();

  EXPECT_EQ(fx.sound.log, (std::vector<std::string>{"FreeSound 0", "StopAllSounds"}));
  EXPECT_EQ(fx.cursor.Count(), 0);
  // Closing down after the window went unloads it no second time.
  fx.sound.log.clear();
  form.CloseDown();
  EXPECT_TRUE(fx.sound.log.empty());
  EXPECT_EQ(fx.cursor.Count(), 0);
}

}  // namespace
}  // namespace corv::saver
