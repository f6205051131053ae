#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corv::settings {

// One value to store under a section and a key.
struct Setting {
  std::string_view section, key, value;
};

// The per-user settings store: text values addressed by section and key, names compared
// without regard to letter case. Every read names its own default.
class Store {
 public:
  virtual ~Store() = default;

  // The stored text, or `def` when the section or the key does not exist.
  virtual std::string ReadSetting(std::string_view section, std::string_view key,
                                  std::string_view def) const = 0;

  // Creates the section and the key as needed and replaces the value stored under the same
  // name in any letter case. A write the store cannot make is reported on standard error and
  // leaves what was stored before; a store that cannot keep anything at all holds its values
  // for the rest of the run instead.
  virtual void WriteSetting(std::string_view section, std::string_view key,
                            std::string_view value) = 0;

  // Writes every setting, in order, as one change: another program sees either none of them
  // or all of them, and a write the store cannot make leaves none of them stored.
  virtual void WriteSettings(std::span<const Setting> settings) = 0;
};

}  // namespace corv::settings
