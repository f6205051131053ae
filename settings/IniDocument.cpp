/*
 * Holds INI text as blocks of lines, so that an edit changes only the lines it has to. Parse cuts
 * the text into blocks at section lines and marks the lines that hold values; Find and Set look
 * only at those, and Serialize writes the blocks back in order. Set and Serialize share one
 * signal: a value line whose `text` is empty is built anew from its key and escaped value, while
 * other lines go out as they were read.
 */
#include "settings/IniDocument.h"

#include <iterator>
#include <unordered_set>
#include <utility>

#include "platform/AsciiCase.h"

namespace corv::settings {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The carriage return counts as a blank so that, in a file with CRLF line ends, the one left after
// splitting at "\n" stays out of names and values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Parse's key for spotting repeats. The separator keeps section "ab" with key "c" apart from
// section "a" with key "bc".
std::string Folded(std::string_view section, std::string_view key) {
  std::string name;
  name.reserve(section.size() + key.size() + 1);
  for (char c : section) name += platform::FoldCase(c);
  name += '\n';  // cannot occur in a name
  for (char c : key) name += platform::FoldCase(c);
  return name;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// " a b " becomes "\sa b\s"; a value of blanks alone has each one escaped. A raw line break would
// split the line, and a raw NUL would make Parse refuse the whole file.
std::string EscapeValue(std::string_view value) {
  // Blanks at either end are escaped so that a reader may trim the blanks a hand edit adds.
  std::size_t first = 0, last = value.size();
  while (first < last && (value[first] == ' ' || value[first] == '\t')) ++first;
  while (last > first && (value[last - 1] == ' ' || value[last - 1] == '\t')) --last;
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    const bool edge = i < first || i >= last;
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      case ' ': out += edge ? "\\s" : " "; break;
      case '\t': out += edge ? "\\t" : "\t"; break;
      default: out += c;
    }
  }
  return out;
}

std::string UnescapeValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to pair with and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[i + 1]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      case 's': out += ' '; break;
      case 't': out += '\t'; break;
      default:  // not one of ours (a hand-typed backslash): keep it as it stands
        // `continue` goes on with the loop and so skips the `++i` below: the next character is
        // read on its own, and "C:\dir" comes through whole.
        out += '\\';
        continue;
    }
    ++i;
  }
  return out;
}

IniDocument::Line IniDocument::Kept(std::string_view text) {
  return {std::string(text), {}, {}, false};
}

std::optional<IniDocument> IniDocument::Parse(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  IniDocument doc;
  if (text.starts_with(kByteOrderMark)) {
    doc.byteOrderMark_ = true;
    text.remove_prefix(kByteOrderMark.size());
  }
  // Takes the lines before the first section, and ensures that `blocks_.back()` below has a block
  // to return.
  doc.blocks_.emplace_back();
  // Kept across blocks, so a key repeated under a second section line of the same name counts as a
  // repeat too.
  std::unordered_set<std::string> seen;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    const std::string_view line = Trim(raw);
    if (line.starts_with('[')) {
      const std::string_view name =
          line.ends_with(']') ? Trim(line.substr(1, line.size() - 2)) : std::string_view();
      // Opened even when the section line cannot be read; otherwise the keys under it would join
      // the section before.
      Block& block = doc.blocks_.emplace_back();
      if (name.empty()) {
        block.lines.push_back(Kept(raw));
      } else {
        block = {std::string(name), std::string(raw), true, {}};
      }
      continue;
    }
    Block& block = doc.blocks_.back();
    const std::size_t eq = line.find('=');
    const std::string_view key = Trim(line.substr(0, eq));
    // Of names repeated in another letter case the first one counts, as a read finds it.
    if (!block.holdsValues || line.empty() || line.front() == ';' || line.front() == '#' ||
        eq == std::string_view::npos || key.empty() ||
        !seen.insert(Folded(block.name, key)).second) {
      block.lines.push_back(Kept(raw));
      continue;
    }
    // Trimmed before unescaping: the other way round, the blanks that "\s" and "\t" protect at the
    // ends would be lost.
    block.lines.push_back(
        {std::string(raw), std::string(key), UnescapeValue(Trim(line.substr(eq + 1))), true});
  }
  return doc;
}

// Each line ends in "\n", so a file whose last line had no line break gains one.
std::string IniDocument::Serialize() const {
  std::string out(byteOrderMark_ ? kByteOrderMark : "");
  for (const Block& block : blocks_) {
    if (!block.header.empty()) out += block.header + '\n';
    for (const Line& line : block.lines) {
      // A kept blank line has empty text as well; `isValue` tells it from a value waiting to be
      // built.
      if (line.isValue && line.text.empty()) {
        out += line.key + '=' + EscapeValue(line.value) + '\n';
      } else {
        out += line.text + '\n';
      }
    }
  }
  return out;
}

const IniDocument::Line* IniDocument::FindLine(std::string_view section,
                                               std::string_view key) const {
  // A section may occur in several blocks, so a miss in one goes on to the next.
  for (const Block& block : blocks_) {
    if (!block.holdsValues || !platform::SameName(block.name, section)) continue;
    for (const Line& line : block.lines)
      if (line.isValue && platform::SameName(line.key, key)) return &line;
  }
  return nullptr;
}

IniDocument::Line* IniDocument::FindLine(std::string_view section, std::string_view key) {
  return const_cast<Line*>(std::as_const(*this).FindLine(section, key));
}

IniDocument::Block* IniDocument::FindBlock(std::string_view section) {
  for (Block& block : blocks_)
    if (block.holdsValues && platform::SameName(block.name, section)) return &block;
  return nullptr;
}

// A new section goes at the end, a blank line apart from what stands before it.
void IniDocument::AppendBlock(std::string_view section) {
  // Blocks with neither header nor lines are passed over, so an empty document does not start with
  // a blank line.
  for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
    if (block->lines.empty() && block->header.empty()) continue;
    const bool endsBlank = !block->lines.empty() && !block->lines.back().isValue &&
                           Trim(block->lines.back().text).empty();
    if (!endsBlank) block->lines.push_back({});
    break;
  }
  blocks_.push_back({std::string(section), "[" + std::string(section) + "]", true, {}});
}

const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
  const Line* line = FindLine(section, key);
  return line ? &line->value : nullptr;
}

// With "[A]", "x=1" stored, setting y in B to 2 gives "[A]", "x=1", a blank line, "[B]", "y=2".
// Adding lines can move the stored ones, so a pointer from Find must not be used after a Set.
void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (Line* line = FindLine(section, key)) {
    // An equal value leaves the line's own spacing and escapes as they stand.
    if (line->value == value) return;
    line->value = value;
    line->text.clear();
    return;
  }
  Block* block = FindBlock(section);
  if (!block) {
    AppendBlock(section);
    block = &blocks_.back();
  }
  // After the section's last line that is not blank, so that blank lines stay at its end.
  auto at = block->lines.end();
  while (at != block->lines.begin() && !std::prev(at)->isValue && Trim(std::prev(at)->text).empty())
    --at;
  block->lines.insert(at, Line{{}, std::string(key), std::string(value), true});
}

}  // namespace corv::settings
