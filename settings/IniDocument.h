#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corv::settings {

// The text form of the settings file: "[Section]" lines and "key=value" lines. Names compare
// without regard to case and keep the spelling first stored. Values are escaped so that any
// text survives the round trip (backslashes, line breaks, blanks at either end).
class IniDocument {
 public:
  // nullopt when the text is not a settings file (a NUL byte, a line that is neither blank,
  // a comment, a section nor a key line, or a key before any section).
  static std::optional<IniDocument> Parse(std::string_view text);

  std::string Serialize() const;

  // The value stored under the name in any letter case, or nullptr.
  const std::string* Find(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  struct Entry {
    std::string key, value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;

  std::vector<Section> sections_;
};

std::string EscapeValue(std::string_view value);
std::string UnescapeValue(std::string_view text);

}  // namespace corv::settings
