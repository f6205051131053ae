/*
 * Pins down the settings table and the two routines that write it to a store: one for a first run,
 * which sets the marker SetReg, and one for factory values, which leaves the marker alone. Each
 * test runs them against an in-memory FakeStore and inspects both the resulting values and the log
 * of writes and batches. The counts hang together: the sections add up to 186 with the marker, and
 * the factory write has 185 without it.
 */
#include "settings/Schema.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "FakeStore.h"

namespace corv::settings {
namespace {

using corv::testing::FakeStore;

std::string Upper(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

TEST(Schema, HoldsEverySectionWithItsKeyCount) {
  std::map<std::string, int> counts;
  std::set<std::string> names;
  for (const KeyDef& def : Schema()) {
    ++counts[std::string(def.section)];
    // insert reports false for a name already present, so two keys that differ only in letter case
    // fail here.
    EXPECT_TRUE(names.insert(Upper(def.section) + "\\" + Upper(def.key)).second) << def.key;
  }
  // Schema() does not list the marker, so its 20 Settings keys become the 21 expected below.
  counts["Settings"] += 1;  // the first-run marker
  const std::map<std::string, int> expected{
      {"Settings", 21},   {"Fish", 36},       {"Scenery", 15},    {"Artifacts", 14},
      {"Corals", 14},     {"Positions", 26},  {"Positions2", 30}, {"Positions3", 30}};
  EXPECT_EQ(counts, expected);
}

TEST(SetRegistry, WritesEveryFirstRunValueSectionBySectionWithTheMarkerLast) {
  FakeStore store;
  SetRegistry(store);
  ASSERT_EQ(store.writes.size(), 186u);
  EXPECT_EQ(store.batches.size(), 1u) << "one write, so that it lands whole or not at all";
  EXPECT_EQ(store.entries.size(), 186u);
  EXPECT_EQ(store.writes.back().section, "Settings");
  EXPECT_EQ(store.writes.back().key, "SetReg");
  EXPECT_EQ(store.writes.back().value, "2");

  const std::vector<std::string> order{"Artifacts",  "Corals",     "Fish",    "Positions",
                                       "Positions2", "Positions3", "Scenery", "Settings"};
  // The cursor only moves forward through the order, so a section that turns up again after a
  // later one runs it to the end and fails. A Fish write after a Positions write would do that.
  std::size_t at = 0;
  for (const auto& w : store.writes) {
    while (at < order.size() && order[at] != w.section) ++at;
    ASSERT_LT(at, order.size()) << w.section << "\\" << w.key << " out of section order";
  }

  const std::tuple<const char*, const char*, const char*> samples[] = {
      {"Scenery", "BGRocksLeft", "1"},     {"Positions", "Bottom5X", "-49"},
      {"Positions3", "Cliff4X", "-100"},   {"Scenery", "OBottom1", "True"},
      {"Scenery", "OBottom6", "False"},    {"Settings", "Message", "place a message here"},
      {"Positions2", "PyramidX", "356"},   {"Settings", "Volume", "-769"},
      {"Fish", "FishSpeed9", "25"},        {"Fish", "FreqTurtle", "33"},
      {"Corals", "Plant13", "1"},          {"Settings", "Water", "iridescent.bmp"},
  };
  for (const auto& [section, key, value] : samples) {
    ASSERT_NE(store.Get(section, key), nullptr) << key;
    EXPECT_EQ(*store.Get(section, key), value) << key;
  }
}

TEST(SetRegistry, SpellsTheTwoLighthouseNamesItsOwnWay) {
  FakeStore store;
  SetRegistry(store);
  // A std::set compares exactly, so these checks see the spelling that was written, which a lookup
  // ignoring case would hide.
  std::set<std::string> spelled;
  for (const auto& w : store.writes) spelled.insert(w.section + "\\" + w.key);
  EXPECT_TRUE(spelled.count("Artifacts\\Lighthouse"));
  EXPECT_TRUE(spelled.count("Positions2\\LightHouse2X"));
  EXPECT_TRUE(spelled.count("Positions2\\LightHouse2Y"));
  // The default "1" differs from the stored "0", so getting "0" proves the value was found under
  // another letter case.
  EXPECT_EQ(store.ReadSetting("Artifacts", "LightHouse", "1"), "0");
}

TEST(SetRegistry, ReplacesTheUsersChoices) {
  FakeStore store;
  store.Set("Artifacts", "Castle", "1");
  store.Set("Settings", "Message", "mine");
  SetRegistry(store);
  EXPECT_EQ(*store.Get("Artifacts", "Castle"), "0");
  EXPECT_EQ(*store.Get("Settings", "Message"), "place a message here");
}

TEST(NeedsFirstRun, OnlyTheMarkerTwoCountsAsDone) {
  // "2.0" counts as the marker too, while text that is no number, an empty value and, below, a
  // missing marker all call for a first run.
  const std::pair<const char*, bool> cases[] = {
      {"2", false}, {"2.0", false}, {"1", true}, {"0", true}, {"3", true}, {"abc", true}, {"", true}};
  for (const auto& [marker, needed] : cases) {
    FakeStore store;
    store.Set("Settings", "SetReg", marker);
    EXPECT_EQ(NeedsFirstRun(store), needed) << marker;
  }
  FakeStore empty;
  EXPECT_TRUE(NeedsFirstRun(empty));
}

TEST(WriteFactorySettings, WritesTheFactoryValuesAndLeavesTheMarker) {
  FakeStore store;
  // Seeding with Set must not count as a write, or the 185 writes and single batch expected below
  // would not hold.
  store.Set("Settings", "SetReg", "2");
  store.Set("Settings", "Message", "mine");
  WriteFactorySettings(store);
  EXPECT_EQ(store.writes.size(), 185u);
  EXPECT_EQ(store.batches.size(), 1u);
  EXPECT_EQ(*store.Get("Settings", "Message"), "Place Message Here");
  EXPECT_EQ(*store.Get("Positions2", "PyramidX"), "357");
  EXPECT_EQ(*store.Get("Positions2", "PyramidY"), "231");
  EXPECT_EQ(*store.Get("Settings", "SetReg"), "2");
  // Looks at the log because a marker rewritten with the same "2" would pass the value check
  // above.
  for (const auto& w : store.writes) EXPECT_NE(w.key, "SetReg");

  std::set<std::string> spelled;
  for (const auto& w : store.writes) spelled.insert(w.section + "\\" + w.key);
  // The factory spellings differ from those of the first run, which writes Artifacts\Lighthouse
  // and Positions2\LightHouse2X.
  EXPECT_TRUE(spelled.count("Artifacts\\LightHouse2"));
  EXPECT_TRUE(spelled.count("Positions2\\LighthouseX"));
  EXPECT_TRUE(spelled.count("Positions2\\LighthouseY"));
}

TEST(FirstRunValue, FindsKeysInAnyLetterCase) {
  EXPECT_EQ(FirstRunValue("fish", "fishspeed3").value, "15");
  // The marker is found here although Schema() does not list it.
  EXPECT_EQ(FirstRunValue("Settings", "SetReg").value, "2");
  EXPECT_FALSE(FirstRunValue("Settings", "NoSuchKey").found);
}

}  // namespace
}  // namespace corv::settings
