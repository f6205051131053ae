#include "SettingsChecks.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "Finding.h"
#include "platform/AsciiCase.h"
#include "settings/FileStore.h"
#include "settings/IniDocument.h"

namespace corv::fuzz {

namespace {

namespace fs = std::filesystem;
using platform::SameName;
using settings::FileStore;
using settings::IniDocument;

struct Name {
  std::string section, key;
  bool operator==(const Name& other) const {
    return SameName(section, other.section) && SameName(key, other.key);
  }
};

std::string Shown(const Name& name) { return "[" + name.section + "] " + name.key; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The names a line of an INI file can hold: no line break, no blank at either end, and no NUL
// (which makes the file no text); a key, besides, holds no "=" and does not begin as a section
// line or a comment does. The schema's names are all of this kind.
bool HoldsSection(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("\n\0", 2)) == name.npos &&
         !IsBlank(name.front()) && !IsBlank(name.back());
}

bool HoldsKey(std::string_view key) {
  return HoldsSection(key) && key.find('=') == key.npos && key.front() != '[' &&
         key.front() != ';' && key.front() != '#';
}

bool Holds(const Name& name) { return HoldsSection(name.section) && HoldsKey(name.key); }

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
  }
  return lines;
}

// Names to ask the store for: the ones the lines of `text` seem to hold, found roughly, since a
// name that is not there is as good a question (its read gives the default). The first-run
// marker comes last, so that there is always one that the format holds.
std::vector<Name> ProbesOf(std::string_view text) {
  constexpr std::size_t kMostProbes = 16;
  std::vector<Name> probes;
  std::string section;
  for (std::string_view line : LinesOf(text)) {
    if (probes.size() == kMostProbes) break;
    line = Trimmed(line);
    if (line.starts_with('[')) {
      section = Trimmed(line.substr(1, line.find(']') - 1));
    } else if (const std::size_t eq = line.find('='); eq != line.npos) {
      probes.push_back({section, std::string(Trimmed(line.substr(0, eq)))});
    }
  }
  probes.push_back({"Settings", "SetReg"});
  return probes;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<fs::path> SetAside(const fs::path& file) {
  std::vector<fs::path> found;
  const std::string prefix = file.filename().string() + ".damaged-";
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  return found;
}

// A document written out unchanged is the text it was read from, every line then ending in a
// line break.
std::string UnchangedText(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view body = bytes;
  if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
  std::string text(bytes);
  if (!body.empty() && !body.ends_with('\n')) text += '\n';
  return text;
}

// Whether every line of `before` but at most `changed` of them stands in `after` as often.
bool KeepsLines(std::string_view before, std::string_view after, std::size_t changed) {
  std::map<std::string_view, long> count;
  for (std::string_view line : LinesOf(after)) ++count[line];
  std::size_t missing = 0;
  for (std::string_view line : LinesOf(before))
    if (--count[line] < 0) ++missing;
  return missing <= changed;
}

}  // namespace

std::string SettingsFileProblem(std::string_view bytes, const fs::path& folder) {
  const fs::path file = FileAlone(folder, "settings.ini", bytes);
  const bool noText = bytes.find('\0') != bytes.npos;
  const bool notSettings = noText || bytes.size() > FileStore::kMaxFileSize;

  const std::optional<IniDocument> doc = IniDocument::Parse(bytes);
  if (doc.has_value() == noText) return noText ? "a file with a NUL byte read" : "a text not read";
  if (doc && doc->Serialize() != UnchangedText(bytes))
    return "the document written unchanged is not the text it was read from";

  const std::vector<Name> probes = ProbesOf(bytes);
  const std::string def = "\x01 the default";
  FileStore store(file);
  std::vector<std::string> before;
  for (const Name& probe : probes) {
    const std::string* inDocument =
        doc && !notSettings ? doc->Find(probe.section, probe.key) : nullptr;
    before.push_back(store.ReadSetting(probe.section, probe.key, def));
    if (before.back() != (inDocument ? *inDocument : def))
      return "the store reads " + Shown(probe) + " otherwise than the document";
  }

  // One value changes and a new one is added, in one write.
  const Name changed = *std::find_if(probes.begin(), probes.end(), Holds);
  const Name added{"Fuzz Section", "Added key"};
  const std::string changedValue = " a value; # with = and\nline breaks\\ ";
  const std::string addedValue = "added";
  const settings::Setting writes[] = {{changed.section, changed.key, changedValue},
                                      {added.section, added.key, addedValue}};
  store.WriteSettings(writes);

  const std::vector<fs::path> setAside = SetAside(file);
  if (setAside.size() != (notSettings ? 1u : 0u))
    return notSettings ? "a file that is no settings file not set aside once"
                       : "a settings file set aside";
  if (notSettings && ReadFile(setAside.front()) != bytes)
    return "the file set aside is not the file as it was";
  const std::string written = ReadFile(file);
  const std::optional<IniDocument> again = IniDocument::Parse(written);
  if (!again) return "the written file is not read";
  if (again->Serialize() != written) return "the written file does not read back as it stands";
  // Each of the two values replaces at most one line, where it stood already.
  if (!notSettings && !KeepsLines(bytes, written, 2))
    return "a line the write did not change is gone";

  // The store reads a file as the document parses it (the first reads above show so). Of two
  // writes to one name the later counts.
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const std::string expected = probes[i] == added     ? addedValue
                                 : probes[i] == changed ? changedValue
                                 : notSettings          ? def
                                                        : before[i];
    const std::string* now = again->Find(probes[i].section, probes[i].key);
    if ((now ? *now : def) != expected)
      return "after the write " + Shown(probes[i]) + " does not read as it should";
  }
  const std::string* now = again->Find(added.section, added.key);
  if (!now || *now != addedValue) return "the added value does not read back";
  return {};
}

std::string SettingsRoundTripProblem(std::string_view data) {
  Choices choices(data);
  std::optional<IniDocument> doc = IniDocument::Parse(choices.Text(255));
  if (!doc) doc.emplace();
  const IniDocument before = *doc;
  // Three names of each kind, so that the writes meet again, in other letter cases too.
  std::vector<std::string> sections, keys;
  for (int i = 0; i < 3; ++i) sections.push_back(choices.Text(12));
  for (int i = 0; i < 3; ++i) keys.push_back(choices.Text(12));

  struct Written {
    Name name;
    std::string value;
  };
  std::vector<Written> written;
  for (int writes = 0; writes < 64 && !choices.Empty(); ++writes) {
    const unsigned char pick = choices.Byte();
    Name name{sections[pick % 3], keys[pick / 3 % 3]};
    if (pick & 0x80) {
      for (char& c : name.section)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (char& c : name.key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string value = choices.Text(40);
    if (!Holds(name)) continue;
    doc->Set(name.section, name.key, value);
    auto same = std::find_if(written.begin(), written.end(),
                             [&](const Written& w) { return w.name == name; });
    if (same == written.end()) {
      written.push_back({std::move(name), std::move(value)});
    } else {
      same->value = std::move(value);
    }
  }

  const std::string text = doc->Serialize();
  const std::optional<IniDocument> again = IniDocument::Parse(text);
  if (!again) return "the written document is not read";
  if (again->Serialize() != text) return "the written document does not read back as it stands";
  for (const Written& w : written) {
    const std::string* got = again->Find(w.name.section, w.name.key);
    if (!got) return Shown(w.name) + " is not read back";
    if (*got != w.value) return Shown(w.name) + " reads back otherwise than written";
  }
  for (const std::string& section : sections) {
    for (const std::string& key : keys) {
      const Name name{section, key};
      if (std::any_of(written.begin(), written.end(),
                      [&](const Written& w) { return w.name == name; }))
        continue;
      const std::string* was = before.Find(section, key);
      const std::string* is = again->Find(section, key);
      if ((was == nullptr) != (is == nullptr) || (was && *was != *is))
        return Shown(name) + ", never written, changed";
    }
  }
  return {};
}

}  // namespace corv::fuzz
