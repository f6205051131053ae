#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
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
// or the whole new one. A settings file that is a symbolic link is written through the link:
// its target is replaced and the link stays.
//
// Only an ordinary file is opened. A file that is not a settings file (it holds a NUL byte or
// is larger than kMaxFileSize) is set aside beside the original, never thrown away; a write
// that would make the file larger is refused. Where the file cannot be used at all (a folder
// or a fifo in its place, a link loop, its folder a file), the store says so once on standard
// error and keeps every value in memory for the rest of the run, starting from what it could
// read.
class FileStore final : public Store {
 public:
  explicit FileStore(std::filesystem::path file);

  // $XDG_CONFIG_HOME/Corvellanth4/settings.ini, else ~/.config/Corvellanth4/settings.ini (the
  // home from $HOME, else from the password database).
  static std::filesystem::path DefaultPath();

  // The whole schema takes about 3 kB: a larger file is no settings file of ours.
  static constexpr std::size_t kMaxFileSize = 1 << 20;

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
    static Stamp Of(const struct stat& st);
  };
  // Why a write did not go through, and whether the file cannot be used at all.
  struct Failure {
    std::string why;
    bool unusable = false;
  };

  void Refresh() const;
  void KeepInMemory(const std::string& why) const;
  std::optional<Failure> Update(std::span<const Setting> settings);
  std::optional<Failure> SetAside(const std::filesystem::path& target);
  // On success `written` is the new file's stamp.
  std::optional<Failure> Replace(const std::filesystem::path& target, const std::string& text,
                                 Stamp& written);

  std::filesystem::path file_;
  std::function<void()> beforeReplace_;
  mutable std::optional<Stamp> stamp_;
  mutable IniDocument cache_;
  // Set once the file cannot be used: `cache_` then holds the settings for the rest of the run.
  mutable bool inMemory_ = false;
};

}  // namespace corv::settings
