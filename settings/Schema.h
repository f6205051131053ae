#pragma once

#include <span>
#include <string_view>

#include "settings/Store.h"

namespace corv::settings {

// One key of the settings store with its first-run value. Where the first-run writer or the
// factory reset spell the key in another letter case, or the factory reset writes another
// value, the entry says so; the store treats the spellings as one name.
struct KeyDef {
  std::string_view section;
  std::string_view key;  // in the letter case the display reads it
  std::string_view firstRun;
  std::string_view factoryValue = {};   // empty: the first-run value
  std::string_view firstRunName = {};   // empty: `key`
  std::string_view factoryName = {};    // empty: `key`
};

// Every key but the first-run marker, section after section in the order the first-run
// writer goes: Artifacts, Corals, Fish, Positions, Positions2, Positions3, Scenery, Settings.
std::span<const KeyDef> Schema();

// The first-run marker, written last by SetRegistry.
inline constexpr std::string_view kMarkerSection = "Settings";
inline constexpr std::string_view kMarkerKey = "SetReg";
inline constexpr std::string_view kMarkerDone = "2";

// The first-run value of a key (names compared without regard to case), or nullptr-like empty
// view with found == false when the schema has no such key.
struct FirstRunLookup {
  bool found = false;
  std::string_view value;
};
FirstRunLookup FirstRunValue(std::string_view section, std::string_view key);

// True when the marker does not read as 2: the first-run values must be written.
bool NeedsFirstRun(const Store& store);

// Writes every first-run value, the marker "2" last, as one write of the store: a first run
// that stops or fails leaves either the store as it was or every value with the marker.
void SetRegistry(Store& store);

// Writes every key but the marker with its factory value, as one write of the store.
void WriteFactorySettings(Store& store);

}  // namespace corv::settings
