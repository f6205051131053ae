#pragma once

#include <string>
#include <string_view>

namespace corv::settings {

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
  // leaves what was stored before.
  virtual void WriteSetting(std::string_view section, std::string_view key,
                            std::string_view value) = 0;
};

}  // namespace corv::settings
