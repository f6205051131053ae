#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/AsciiCase.h"
#include "settings/Store.h"

namespace corv::testing {

// An in-memory store that compares names without regard to case, as the real one does, and
// records every read and write in order: `writes` each stored value, `batches` the values of
// each write call together.
class FakeStore final : public settings::Store {
 public:
  struct Entry {
    std::string section, key, value;
  };
  struct Read {
    std::string section, key, def;
  };

  std::string ReadSetting(std::string_view section, std::string_view key,
                          std::string_view def) const override {
    reads.push_back({std::string(section), std::string(key), std::string(def)});
    const Entry* e = Find(section, key);
    return e ? e->value : std::string(def);
  }

  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override {
    const settings::Setting one{section, key, value};
    WriteSettings({&one, 1});
  }

  void WriteSettings(std::span<const settings::Setting> settings) override {
    std::vector<Entry>& batch = batches.emplace_back();
    for (const settings::Setting& s : settings) {
      const Entry entry{std::string(s.section), std::string(s.key), std::string(s.value)};
      writes.push_back(entry);
      batch.push_back(entry);
      Set(s.section, s.key, s.value);
    }
  }

  // Sets a value without recording it as a write.
  void Set(std::string_view section, std::string_view key, std::string_view value) {
    if (Entry* e = Find(section, key)) {
      e->value = value;
    } else {
      entries.push_back({std::string(section), std::string(key), std::string(value)});
    }
  }

  void Erase(std::string_view section, std::string_view key) {
    std::erase_if(entries, [&](const Entry& e) {
      return platform::SameName(e.section, section) && platform::SameName(e.key, key);
    });
  }

  // The stored value, or nullptr.
  const std::string* Get(std::string_view section, std::string_view key) const {
    const Entry* e = Find(section, key);
    return e ? &e->value : nullptr;
  }

  std::vector<Entry> entries;
  mutable std::vector<Read> reads;
  std::vector<Entry> writes;
  std::vector<std::vector<Entry>> batches;

 private:
  const Entry* Find(std::string_view section, std::string_view key) const {
    for (const Entry& e : entries)
      if (platform::SameName(e.section, section) && platform::SameName(e.key, key)) return &e;
    return nullptr;
  }
  Entry* Find(std::string_view section, std::string_view key) {
    return const_cast<Entry*>(std::as_const(*this).Find(section, key));
  }
};

}  // namespace corv::testing
