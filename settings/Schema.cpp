/*
 * Keeps the table of settings with their starting values, and writes it to a store in two forms:
 * the first-run values and the factory values. NeedsFirstRun reads a marker that SetRegistry
 * stores together with the first-run values; the marker has no row in the table, so the functions
 * that need it add it themselves. Both writers gather their values first and hand them to the
 * store in a single WriteSettings call. FirstRunValue answers for one name from the same table, so
 * a starting value is changed in one place.
 */
#include "settings/Schema.h"

#include <iterator>
#include <vector>

#include "platform/AsciiCase.h"
#include "settings/Convert.h"

namespace corv::settings {

namespace {

// Columns: section, key as the display reads it, first-run value, then where they differ the
// factory value, the first-run writer's spelling and the factory reset's spelling.
constexpr KeyDef kKeys[] = {
  {"Artifacts", "Anchor", "1"},
  {"Artifacts", "Castle", "0"},
  {"Artifacts", "City", "0"},
  {"Artifacts", "Columns", "0"},
  {"Artifacts", "Horse", "0"},
  {"Artifacts", "Liberty", "0"},
  {"Artifacts", "LightHouse", "0", {}, "Lighthouse"},
  {"Artifacts", "Lighthouse2", "0", {}, {}, "LightHouse2"},
  {"Artifacts", "Pyramid", "0"},
  {"Artifacts", "Rome", "0"},
  {"Artifacts", "Statue", "1"},
  {"Artifacts", "Statue2", "1"},
  {"Artifacts", "Totem", "1"},
  {"Artifacts", "Treasure", "1"},
  {"Corals", "Plant1", "0"},
  {"Corals", "Plant2", "0"},
  {"Corals", "Plant3", "0"},
  {"Corals", "Plant4", "0"},
  {"Corals", "Plant5", "0"},
  {"Corals", "Plant6", "1"},
  {"Corals", "Plant7", "0"},
  {"Corals", "Plant8", "0"},
  {"Corals", "Plant9", "0"},
  {"Corals", "Plant10", "0"},
  {"Corals", "Plant11", "0"},
  {"Corals", "Plant12", "1"},
  {"Corals", "Plant13", "1"},
  {"Corals", "Plant14", "0"},
  {"Fish", "ShowFish1", "1"},
  {"Fish", "ShowFish2", "1"},
  {"Fish", "ShowFish3", "1"},
  {"Fish", "ShowFish4", "1"},
  {"Fish", "ShowFish5", "1"},
  {"Fish", "ShowFish6", "1"},
  {"Fish", "ShowFish7", "1"},
  {"Fish", "ShowFish8", "1"},
  {"Fish", "ShowFish9", "1"},
  {"Fish", "ShowDolphin", "1"},
  {"Fish", "ShowShark", "1"},
  {"Fish", "ShowTurtle", "1"},
  {"Fish", "FishSpeed1", "20"},
  {"Fish", "FishSpeed2", "24"},
  {"Fish", "FishSpeed3", "15"},
  {"Fish", "FishSpeed4", "19"},
  {"Fish", "FishSpeed5", "22"},
  {"Fish", "FishSpeed6", "24"},
  {"Fish", "FishSpeed7", "17"},
  {"Fish", "FishSpeed8", "26"},
  {"Fish", "FishSpeed9", "25"},
  {"Fish", "Dolphin", "21"},
  {"Fish", "Shark", "13"},
  {"Fish", "Turtle", "45"},
  {"Fish", "FishFreq1", "32"},
  {"Fish", "FishFreq2", "25"},
  {"Fish", "FishFreq3", "29"},
  {"Fish", "FishFreq4", "33"},
  {"Fish", "FishFreq5", "34"},
  {"Fish", "FishFreq6", "26"},
  {"Fish", "FishFreq7", "44"},
  {"Fish", "FishFreq8", "25"},
  {"Fish", "FishFreq9", "25"},
  {"Fish", "FreqDolphin", "27"},
  {"Fish", "FreqShark", "25"},
  {"Fish", "FreqTurtle", "33"},
  {"Positions", "AnchorX", "107"},
  {"Positions", "AnchorY", "458"},
  {"Positions", "Bottom1X", "56"},
  {"Positions", "Bottom1Y", "508"},
  {"Positions", "Bottom2X", "0"},
  {"Positions", "Bottom2Y", "274"},
  {"Positions", "Bottom3X", "213"},
  {"Positions", "Bottom3Y", "428"},
  {"Positions", "Bottom4X", "37"},
  {"Positions", "Bottom4Y", "365"},
  {"Positions", "Bottom5X", "-49"},
  {"Positions", "Bottom5Y", "398"},
  {"Positions", "Bottom6X", "157"},
  {"Positions", "Bottom6Y", "504"},
  {"Positions", "CastleX", "240"},
  {"Positions", "CastleY", "266"},
  {"Positions", "CityX", "127"},
  {"Positions", "CityY", "162"},
  {"Positions", "DarkCliff1X", "-71"},
  {"Positions", "DarkCliff1Y", "193"},
  {"Positions", "DarkCliff2X", "265"},
  {"Positions", "DarkCliff2Y", "275"},
  {"Positions", "DarkCliff3X", "652"},
  {"Positions", "DarkCliff3Y", "111"},
  {"Positions", "WallX", "221"},
  {"Positions", "WallY", "336"},
  {"Positions2", "ColumnsX", "582"},
  {"Positions2", "ColumnsY", "253"},
  {"Positions2", "Coral1X", "188"},
  {"Positions2", "Coral1Y", "429"},
  {"Positions2", "Coral2X", "488"},
  {"Positions2", "Coral2Y", "511"},
  {"Positions2", "Coral3X", "568"},
  {"Positions2", "Coral3Y", "523"},
  {"Positions2", "Coral4X", "98"},
  {"Positions2", "Coral4Y", "446"},
  {"Positions2", "HorseX", "439"},
  {"Positions2", "HorseY", "90"},
  {"Positions2", "LibertyX", "42"},
  {"Positions2", "LibertyY", "86"},
  {"Positions2", "Lighthouse2X", "528", {}, "LightHouse2X"},
  {"Positions2", "Lighthouse2Y", "243", {}, "LightHouse2Y"},
  {"Positions2", "LightHouseX", "5", {}, {}, "LighthouseX"},
  {"Positions2", "LightHouseY", "277", {}, {}, "LighthouseY"},
  {"Positions2", "PyramidX", "356", "357"},
  {"Positions2", "PyramidY", "231"},
  {"Positions2", "RomeX", "516"},
  {"Positions2", "RomeY", "194"},
  {"Positions2", "Statue1X", "510"},
  {"Positions2", "Statue1Y", "221"},
  {"Positions2", "Statue2X", "96"},
  {"Positions2", "Statue2Y", "191"},
  {"Positions2", "TotemX", "703"},
  {"Positions2", "TotemY", "480"},
  {"Positions2", "TreasureX", "584"},
  {"Positions2", "TreasureY", "425"},
  {"Positions3", "Cliff1X", "1"},
  {"Positions3", "Cliff1Y", "251"},
  {"Positions3", "Cliff2X", "682"},
  {"Positions3", "Cliff2Y", "291"},
  {"Positions3", "Cliff3X", "660"},
  {"Positions3", "Cliff3Y", "254"},
  {"Positions3", "Cliff4X", "-100"},
  {"Positions3", "Cliff4Y", "352"},
  {"Positions3", "Cliff5X", "-35"},
  {"Positions3", "Cliff5Y", "335"},
  {"Positions3", "Coral5X", "375"},
  {"Positions3", "Coral5Y", "464"},
  {"Positions3", "Coral6X", "159"},
  {"Positions3", "Coral6Y", "488"},
  {"Positions3", "Coral7X", "-10"},
  {"Positions3", "Coral7Y", "454"},
  {"Positions3", "Coral8X", "538"},
  {"Positions3", "Coral8Y", "282"},
  {"Positions3", "Coral9X", "649"},
  {"Positions3", "Coral9Y", "449"},
  {"Positions3", "Coral10X", "346"},
  {"Positions3", "Coral10Y", "416"},
  {"Positions3", "Coral11X", "-65"},
  {"Positions3", "Coral11Y", "481"},
  {"Positions3", "Coral12X", "22"},
  {"Positions3", "Coral12Y", "510"},
  {"Positions3", "Coral13X", "515"},
  {"Positions3", "Coral13Y", "503"},
  {"Positions3", "Coral14X", "191"},
  {"Positions3", "Coral14Y", "516"},
  {"Scenery", "BGRocksCenter", "1"},
  {"Scenery", "BGRocksLeft", "1"},
  {"Scenery", "BGRocksRight", "1"},
  {"Scenery", "Cliff01", "0"},
  {"Scenery", "Cliff02", "1"},
  {"Scenery", "Cliff03", "0"},
  {"Scenery", "Cliff04", "1"},
  {"Scenery", "Cliff05", "0"},
  {"Scenery", "ColorFish", "1"},
  {"Scenery", "OBottom1", "True"},
  {"Scenery", "OBottom2", "False"},
  {"Scenery", "OBottom3", "False"},
  {"Scenery", "OBottom4", "False"},
  {"Scenery", "OBottom5", "False"},
  {"Scenery", "OBottom6", "False"},
  {"Settings", "Bottom", "4"},
  {"Settings", "Bubbles", "1"},
  {"Settings", "Calendar", "0"},
  {"Settings", "CalPos", "0"},
  {"Settings", "CheckFont", "0"},
  {"Settings", "FontName", "Arial"},
  {"Settings", "FontSizeMsg", "14"},
  {"Settings", "Message", "place a message here", "Place Message Here"},
  {"Settings", "MouseSens", "6"},
  {"Settings", "Music", "0"},
  {"Settings", "MusicOff", "0"},
  {"Settings", "SelectedFont", "0"},
  {"Settings", "ShowMessage", "0"},
  {"Settings", "Sound", "1"},
  {"Settings", "SoundOff", "0"},
  {"Settings", "Volume", "-769"},
  {"Settings", "Water", "iridescent.bmp"},
  {"Settings", "WaterType", "1"},
  {"Settings", "BubSpeed", "4"},
  {"Settings", "PwrSave", "0"},
};

// Catches a row lost or added by accident. When a row is meant to come or go, the count and the
// message change with it.
static_assert(std::size(kKeys) == 185, "186 keys with the first-run marker");

// An empty column means "same as the usual one", which lets most rows stop after three columns. It
// follows that a factory value cannot be set to empty text here: the first-run value would be
// written in its place.
std::string_view Or(std::string_view preferred, std::string_view fallback) {
  return preferred.empty() ? fallback : preferred;
}

}  // namespace

// The span looks straight into the constant table, so it stays valid for the whole run. The
// first-run marker is not among its rows; a caller that walks all settings has to treat it
// separately.
std::span<const KeyDef> Schema() { return kKeys; }

// The starting value of one setting, with the name taken in any letter case. Only the `key` column
// is compared: the writers' spellings differ from it in letter case alone ("LightHouse" and
// "Lighthouse"), so they are found as well.
FirstRunLookup FirstRunValue(std::string_view section, std::string_view key) {
  // Asked first because the loop over the table would not find the marker.
  if (platform::SameName(section, kMarkerSection) && platform::SameName(key, kMarkerKey))
    return {true, kMarkerDone};
  for (const KeyDef& def : kKeys)
    if (platform::SameName(def.section, section) && platform::SameName(def.key, key))
      return {true, def.firstRun};
  // A name outside the table gets an empty result, without the `true` that a hit carries.
  return {};
}

// True until the marker reads as 2. A missing marker reads as the default "1", and so does text
// that is no number or lies outside 16 bits, such as "40000"; each of these calls for a first run.
// Rounding comes before the comparison, so "2.4" counts as 2 and gives false.
bool NeedsFirstRun(const Store& store) {
  return ReadInt16(store.ReadSetting(kMarkerSection, kMarkerKey, "1"), "1") != 2;
}

// Writes the first-run value of every row and then the marker, whatever the store held before:
// values the user has changed are overwritten, so NeedsFirstRun should be asked first.
void SetRegistry(Store& store) {
  std::vector<Setting> values;
  // One more than the table, for the marker.
  values.reserve(std::size(kKeys) + 1);
  // The row for "LightHouse" is stored as "Lighthouse", the first-run writer's spelling; where
  // that column is empty the display's own spelling is used.
  for (const KeyDef& def : kKeys)
    values.push_back({def.section, Or(def.firstRunName, def.key), def.firstRun});
  // The text stored here has to read as 2 under ReadInt16, or NeedsFirstRun would stay true after
  // the values are written.
  values.push_back({kMarkerSection, kMarkerKey, kMarkerDone});
  // A single call matters here: FileStore turns it into one replacement of the file, so a crash
  // cannot leave the marker without the values it vouches for. Separate writes would also lock and
  // rewrite the file 186 times.
  store.WriteSettings(values);
}

// Puts every row back to its factory value. Two rows differ from the first run: PyramidX becomes
// 357 instead of 356, and Message gets its capitalised text. The marker is left alone, so a reset
// does not change what NeedsFirstRun answers.
void WriteFactorySettings(Store& store) {
  std::vector<Setting> values;
  values.reserve(std::size(kKeys));
  // Name and value fall back separately: "Lighthouse2" has a factory spelling but no factory
  // value, so "LightHouse2" is written with the first-run "0".
  for (const KeyDef& def : kKeys)
    values.push_back(
        {def.section, Or(def.factoryName, def.key), Or(def.factoryValue, def.firstRun)});
  // In one call as well, so that with FileStore a reset that fails leaves the old settings file
  // whole, not half reset.
  store.WriteSettings(values);
}

}  // namespace corv::settings
