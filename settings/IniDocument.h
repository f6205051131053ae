#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corv::settings {

// The text form of the settings file: "[Section]" lines and "key=value" lines. Names compare
// without regard to case and keep the spelling first stored. Values are escaped so that any
// text survives the round trip (backslashes, line breaks, blanks at either end).
//
// It is read as INI readers do: a leading UTF-8 byte-order mark is accepted, and a line that
// cannot be read (neither blank, comment, section nor key line; a key in no section, or under
// a section line that cannot be read; a repeat of a name) is skipped. Every line that is not a
// value stored here, and every value line not written since, stays as it stands when the
// document is written out again.
class IniDocument {
 public:
  // nullopt when the text is not a settings file: it holds a NUL byte.
  static std::optional<IniDocument> Parse(std::string_view text);

  std::string Serialize() const;

  // The value stored under the name in any letter case, or nullptr.
  const std::string* Find(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  // One line: a value (with the text it was read from, empty once written anew) or a line
  // kept as it stands.
  struct Line {
    std::string text;
    std::string key, value;
    bool isValue = false;
  };
  // A section line with the lines up to the next one. The lines before the first section,
  // and those under a section line that cannot be read, hold no values.
  struct Block {
    std::string name;
    std::string header;  // the section line as it stands; empty where there is none
    bool holdsValues = false;
    std::vector<Line> lines;
  };
  static Line Kept(std::string_view text);
  Line* FindLine(std::string_view section, std::string_view key);
  const Line* FindLine(std::string_view section, std::string_view key) const;
  Block* FindBlock(std::string_view section);
  void AppendBlock(std::string_view section);

  bool byteOrderMark_ = false;
  std::vector<Block> blocks_;
};

std::string EscapeValue(std::string_view value);
std::string UnescapeValue(std::string_view text);

}  // namespace corv::settings
