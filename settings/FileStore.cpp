#include "settings/FileStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string_view>
#include <utility>
#include <vector>

namespace corv::settings {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// A file descriptor closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// A writer's temporary file is the settings file's name, this and six letters.
constexpr std::string_view kTempInfix = ".tmp-";

// Why the settings file cannot be opened, in the user's terms.
std::string WhyUnusable(const fs::path& path, int error) {
  if (error == ENOTDIR) {
    for (fs::path at = path.parent_path(); at.has_relative_path(); at = at.parent_path()) {
      struct stat st {};
      if (::stat(at.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        return at.string() + " is not a folder";
    }
  }
  return path.string() + ": " + std::strerror(error);
}

enum class Found { kText, kMissing, kNotSettings, kUnusable };
struct FileRead {
  Found found;
  std::string text;  // the file's text, or why it cannot be used
};

FileRead ReadSettingsFile(const fs::path& path) {
  // Opened without waiting, so that a fifo in the file's place cannot hold the program; only
  // an ordinary file is read.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno == ENOENT) return {Found::kMissing, {}};
    return {Found::kUnusable, WhyUnusable(path, errno)};
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return {Found::kUnusable, WhyUnusable(path, errno)};
  if (S_ISDIR(st.st_mode)) return {Found::kUnusable, path.string() + " is a folder"};
  if (!S_ISREG(st.st_mode)) return {Found::kUnusable, path.string() + " is not an ordinary file"};
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {Found::kUnusable, WhyUnusable(path, errno)};
    if (n == 0) return {Found::kText, std::move(text)};
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > FileStore::kMaxFileSize) return {Found::kNotSettings, {}};
  }
}

// The file a settings path names: the path itself, or where its chain of symbolic links ends
// (which need not exist yet); nullopt for a loop.
std::optional<fs::path> LinkTarget(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code error;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

// Temporary files of writes killed before their rename. A running writer holds a lock on its
// own, so only those nobody holds are removed.
void RemoveLeftovers(const fs::path& target) {
  const std::string prefix = target.filename().string() + std::string(kTempInfix);
  std::error_code error;
  for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const fs::path& candidate = it->path();
    const std::string name = candidate.filename().string();
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    Fd fd(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
      continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) ::unlink(candidate.c_str());
  }
}

// $HOME, else the home the password database gives the user: the temporary folder, which every
// user shares and where another could plant a link in the settings' place, is the last resort.
std::optional<fs::path> HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home);
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir || found->pw_dir[0] != '/')
    return std::nullopt;
  return fs::path(found->pw_dir);
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FileStore::FileStore(fs::path file) : file_(std::move(file)) {}

fs::path FileStore::DefaultPath() {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const std::optional<fs::path> home = HomeFolder()) {
    base = *home / ".config";
  } else {
    base = fs::temp_directory_path();
  }
  return base / "Corvellanth4" / "settings.ini";
}

FileStore::Stamp FileStore::Stamp::Of(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size,
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

void FileStore::Refresh() const {
  if (inMemory_) return;
  struct stat st {};
  const Stamp now = ::stat(file_.c_str(), &st) == 0 ? Stamp::Of(st) : Stamp();
  if (stamp_ && *stamp_ == now) return;
  stamp_ = now;
  FileRead read = ReadSettingsFile(file_);
  if (read.found == Found::kUnusable) {
    // What was read before stays, as it does when a write finds the file unusable.
    KeepInMemory(read.text);
    return;
  }
  if (read.found == Found::kText) {
    if (auto parsed = IniDocument::Parse(read.text)) {
      cache_ = std::move(*parsed);
      return;
    }
  }
  // A missing file, or one that is not a settings file, reads as empty: every read gets its
  // default. The next write sets a damaged file aside.
  cache_ = IniDocument();
}

void FileStore::KeepInMemory(const std::string& why) const {
  inMemory_ = true;
  std::cerr << "corvellanth: settings cannot be kept: " << why
            << "; changes last only until the program ends\n";
}

std::string FileStore::ReadSetting(std::string_view section, std::string_view key,
                                   std::string_view def) const {
  Refresh();
  const std::string* value = cache_.Find(section, key);
  return value ? *value : std::string(def);
}

void FileStore::WriteSetting(std::string_view section, std::string_view key,
                             std::string_view value) {
  const Setting one{section, key, value};
  WriteSettings({&one, 1});
}

void FileStore::WriteSettings(std::span<const Setting> settings) {
  if (settings.empty()) return;
  Refresh();  // finds a file that cannot be used before anything is created beside it
  if (!inMemory_) {
    const std::optional<Failure> failure = Update(settings);
    if (!failure) return;
    if (!failure->unusable) {
      std::cerr << "corvellanth: could not save " << settings.front().section << '\\'
                << settings.front().key;
      if (settings.size() > 1) std::cerr << " and " << settings.size() - 1 << " more settings";
      std::cerr << " in " << file_.string() << ": " << failure->why << '\n';
      return;
    }
    KeepInMemory(failure->why);
  }
  for (const Setting& s : settings) cache_.Set(s.section, s.key, s.value);
}

std::optional<FileStore::Failure> FileStore::Update(std::span<const Setting> settings) {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  if (ec) {
    return Failure{"cannot create the folder " + file_.parent_path().string() + ": " + ec.message(),
                   true};
  }

  const fs::path lockPath = file_.string() + ".lock";
  Fd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600));
  if (lock.get() < 0) return Failure{ErrnoText("cannot open " + lockPath.string()), true};
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return Failure{ErrnoText("cannot lock " + lockPath.string()), true};
  }

  const std::optional<fs::path> target = LinkTarget(file_);
  if (!target) return Failure{WhyUnusable(file_, ELOOP), true};
  FileRead read = ReadSettingsFile(*target);
  if (read.found == Found::kUnusable) return Failure{read.text, true};
  std::optional<IniDocument> doc;
  if (read.found == Found::kText) doc = IniDocument::Parse(read.text);
  if (!doc && read.found != Found::kMissing) {
    if (std::optional<Failure> failure = SetAside(*target)) return failure;
  }
  if (!doc) doc.emplace();
  for (const Setting& s : settings) doc->Set(s.section, s.key, s.value);
  // A larger file would be set aside at the next read, and every value with it.
  const std::string text = doc->Serialize();
  if (text.size() > kMaxFileSize)
    return Failure{"the settings would take more than " + std::to_string(kMaxFileSize >> 20) +
                   " MB"};
  RemoveLeftovers(*target);
  Stamp written;
  if (std::optional<Failure> failure = Replace(*target, text, written)) return failure;
  // What was written is what the next read would find, until another program writes.
  cache_ = std::move(*doc);
  stamp_ = written;
  return std::nullopt;
}

std::optional<FileStore::Failure> FileStore::SetAside(const fs::path& target) {
  char when[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &local);
  fs::path aside = target.string() + ".damaged-" + when;
  for (int n = 2; fs::exists(aside); ++n)
    aside = target.string() + ".damaged-" + when + "-" + std::to_string(n);
  if (::rename(target.c_str(), aside.c_str()) != 0)
    return Failure{ErrnoText("cannot set the damaged settings file aside")};
  std::cerr << "corvellanth: the settings file " << target.string()
            << " could not be read as settings; it was kept as " << aside.string()
            << " and the settings start afresh\n";
  return std::nullopt;
}

// The target is replaced by a rename, so that a link to it stays a link.
std::optional<FileStore::Failure> FileStore::Replace(const fs::path& target,
                                                     const std::string& text, Stamp& written) {
  std::string tempName = target.string() + std::string(kTempInfix) + "XXXXXX";
  Fd temp(::mkostemp(tempName.data(), O_CLOEXEC));
  if (temp.get() < 0) return Failure{ErrnoText("cannot create a temporary file")};
  const auto discard = [&](const std::string& why) {
    ::unlink(tempName.c_str());
    return Failure{why};
  };
  // Held until the rename: a file its writer holds is no leftover.
  if (::flock(temp.get(), LOCK_EX | LOCK_NB) != 0) return discard(ErrnoText("cannot lock"));
  if (::fchmod(temp.get(), 0600) != 0) return discard(ErrnoText("cannot set the file mode"));
  if (!WriteAll(temp.get(), text)) return discard(ErrnoText("cannot write"));
  if (::fsync(temp.get()) != 0) return discard(ErrnoText("cannot flush"));
  struct stat st {};
  if (::fstat(temp.get(), &st) != 0) return discard(ErrnoText("cannot read the file's state"));
  written = Stamp::Of(st);
  if (beforeReplace_) beforeReplace_();
  if (::rename(tempName.c_str(), target.c_str()) != 0)
    return discard(ErrnoText("cannot replace the settings file"));
  return std::nullopt;
}

}  // namespace corv::settings
