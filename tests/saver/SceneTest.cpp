// The scene table held against the settings schema and against itself: every key a row names
// is one the first-run writer writes, in the row's section, and every row binds fields of its
// own.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "FakeServices.h"
#include "platform/AsciiCase.h"
#include "saver/Form1.h"
#include "saver/Scene.h"
#include "settings/Schema.h"

namespace corv::saver {
namespace {

using testing::Form1Fixture;

std::string Folded(std::string_view section, std::string_view key) {
  std::string out = std::string(section) + "\\" + std::string(key);
  for (char& c : out) c = platform::FoldCase(c);
  return out;
}

// The schema's entry for a key, found with the letter case the display reads it in.
const settings::KeyDef* SchemaEntry(std::string_view key) {
  for (const settings::KeyDef& def : settings::Schema())
    if (def.key == key) return &def;
  return nullptr;
}

bool ReadsAsWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST(Scene, EverySwitchIsASchemaKeyInItsSectionWithAFirstRunValueOfItsKind) {
  for (const SceneryObject& object : kScenery) {
    if (object.show.kind == SwitchKind::kNone) continue;
    SCOPED_TRACE(std::string(object.name));
    const settings::KeyDef* def = SchemaEntry(object.show.key);
    ASSERT_NE(def, nullptr) << object.show.key;
    EXPECT_EQ(def->section, object.show.section);
    const std::string_view first = def->firstRun;
    switch (object.show.kind) {
      case SwitchKind::kNumber:
        EXPECT_TRUE(first == "0" || first == "1") << first;
        break;
      case SwitchKind::kBoolean:
        EXPECT_TRUE(first == "True" || first == "False") << first;
        break;
      case SwitchKind::kWallChoice:
        EXPECT_TRUE(first.size() == 1 && first >= "1" && first <= "6") << first;
        break;
      case SwitchKind::kNone:
        break;
    }
  }
}

TEST(Scene, EveryPositionKeyIsASchemaKeyInItsSectionWithANumberFirst) {
  for (const SceneryObject& object : kScenery) {
    if (object.positions.empty()) continue;
    for (const char* axis : {"X", "Y"}) {
      const std::string key = std::string(object.name) + axis;
      const settings::KeyDef* def = SchemaEntry(key);
      ASSERT_NE(def, nullptr) << key;
      EXPECT_EQ(def->section, object.positions) << key;
      EXPECT_TRUE(ReadsAsWholeNumber(def->firstRun)) << key << " = " << def->firstRun;
    }
  }
}

// The other way round: the position sections and the scenery's switch sections hold no key
// that no row reads, so an object left out of the table shows here.
TEST(Scene, HoldsEveryPositionKeyAndEveryScenerySwitchOfTheSchema) {
  std::set<std::string> named;
  for (const SceneryObject& object : kScenery) {
    if (object.show.kind != SwitchKind::kNone)
      named.insert(Folded(object.show.section, object.show.key));
    if (object.positions.empty()) continue;
    for (const char* axis : {"X", "Y"})
      named.insert(Folded(object.positions, std::string(object.name) + axis));
  }
  std::set<std::string> scenery;
  for (const settings::KeyDef& def : settings::Schema()) {
    const std::string_view s = def.section;
    const bool position = s == "Positions" || s == "Positions2" || s == "Positions3";
    const bool sceneSwitch =
        s == "Artifacts" || s == "Corals" || (s == "Scenery" && def.key != "ColorFish");
    if (position || sceneSwitch) scenery.insert(Folded(def.section, def.key));
  }
  scenery.insert(Folded("Settings", "Bottom"));
  EXPECT_EQ(named, scenery);
}

// What a row says it does must fit together: a placeable object has keys, a grab point and
// fields for them; only the water and the wall choose their picture by a setting.
TEST(Scene, RowsAreWholeForWhatTheySayTheyDo) {
  std::set<std::string_view> pictures;
  for (const SceneryObject& object : kScenery) {
    SCOPED_TRACE(std::string(object.name));
    ASSERT_NE(object.fields.sprite, nullptr);
    const bool placeable = !object.positions.empty();
    EXPECT_EQ(object.hit != 0, placeable);
    EXPECT_EQ(object.reads.place != 0, placeable);
    EXPECT_EQ(object.fields.x != nullptr, placeable);
    EXPECT_EQ(object.fields.y != nullptr, placeable);
    EXPECT_EQ(object.reads.show != 0, object.show.kind != SwitchKind::kNone);
    const bool ownSwitch =
        object.show.kind == SwitchKind::kNumber || object.show.kind == SwitchKind::kBoolean;
    EXPECT_EQ(object.fields.show != nullptr, ownSwitch);
    const bool chosen =
        object.placement == Placement::kWater || object.placement == Placement::kWall;
    EXPECT_EQ(object.picture.empty(), chosen);
    if (!chosen) {
      EXPECT_TRUE(pictures.insert(object.picture).second) << "picture used twice";
    }
  }
}

// A row that copied another's fields would read, place or draw the wrong object.
TEST(Scene, EveryRowBindsFieldsOfItsOwn) {
  Form1Fixture fx;
  Form1 form{fx.Services()};
  std::set<const void*> fields;
  for (const SceneryObject& object : kScenery) {
    const SceneryFields& f = object.fields;
    EXPECT_TRUE(fields.insert(&f.sprite(form)).second) << object.name << " sprite";
    for (FieldOf<Int16> field : {f.show, f.x, f.y})
      if (field) {
        EXPECT_TRUE(fields.insert(&field(form)).second) << object.name;
      }
  }
}

// The creature set's keys are the section Fish, whole; the dark fish have none and swim at
// their fixed pace instead.
TEST(Scene, CreaturesHoldEveryFishKeyAndOnlyTheDarkFishAFixedPace) {
  std::set<std::string> named;
  for (int c = kFish1; c <= kLastCreature; ++c) {
    const CreatureRow& row = RowOf(c);
    const bool darkFish = c >= kDarkFish1;
    EXPECT_EQ(row.keys.show.empty(), darkFish) << "creature " << c;
    EXPECT_EQ(row.fixed.speed != 0, darkFish) << "creature " << c;
    for (std::string_view key : {row.keys.show, row.keys.speed, row.keys.freq}) {
      if (key.empty()) continue;
      const settings::KeyDef* def = SchemaEntry(key);
      ASSERT_NE(def, nullptr) << key;
      EXPECT_EQ(def->section, "Fish") << key;
      EXPECT_TRUE(ReadsAsWholeNumber(def->firstRun)) << key << " = " << def->firstRun;
      named.insert(Folded("Fish", key));
    }
  }
  std::set<std::string> fish;
  for (const settings::KeyDef& def : settings::Schema())
    if (def.section == "Fish") fish.insert(Folded(def.section, def.key));
  EXPECT_EQ(named, fish);
}

}  // namespace
}  // namespace corv::saver
