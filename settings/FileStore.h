#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "settings/IniDocument.h"
#include "settings/Store.h"

namespace corv::settings {

// The settings of one user in one INI file. Reads come from a copy that is refreshed whenever
// the file changes. Every write, of one value or of many, is one read-modify-write under an
// exclusive lock, written to a temporary file beside the old one, flushed and renamed over
// it, so programs writing at the same time lose nothing and a crash leaves either the old file
// or the whole new one. A file
// that is not a settings file is set aside beside the original, never thrown away.
class FileStore final : public Store {
 public:
  explicit FileStore(std::filesystem::path file);

  // $XDG_CONFIG_HOME/Corvellanth4/settings.ini, else ~/.config/Corvellanth4/settings.ini.
  static std::filesystem::path DefaultPath();

  std::string ReadSetting(std::string_view section, std::string_view key,
                          std::string_view def) const override;
  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override;
  void WriteSettings(std::span<const Setting> settings) override;

  const std::filesystem::path& Path() const { return file_; }

  // Runs between writing the temporary file and renaming it; lets a test stop a write there.
  void SetBeforeReplaceHook(std::function<void()> hook) { beforeReplace_ = std::move(hook); }

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long mtimeNs = -1;
    bool operator==(const Stamp&) const = default;
  };

  void Refresh() const;
  // Empty when the write went through, else why it did not.
  std::string Update(std::span<const Setting> settings);
  std::string SetAside();
  std::string Replace(const std::string& text);

  std::filesystem::path file_;
  std::function<void()> beforeReplace_;
  mutable std::optional<Stamp> stamp_;
  mutable IniDocument cache_;
};

}  // namespace corv::settings
