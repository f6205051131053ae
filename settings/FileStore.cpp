#include "settings/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <utility>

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
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

enum class ReadResult { kRead, kMissing, kFailed };

ReadResult ReadWholeFile(const fs::path& path, std::string& text) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  text.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadResult::kFailed;
    if (n == 0) return ReadResult::kRead;
    text.append(buffer, static_cast<std::size_t>(n));
  }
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
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".config";
  } else {
    base = fs::temp_directory_path();
  }
  return base / "Corvellanth4" / "settings.ini";
}

void FileStore::Refresh() const {
  struct stat st {};
  Stamp now;
  if (::stat(file_.c_str(), &st) == 0) {
    now = {st.st_dev, st.st_ino, st.st_size,
           static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
  }
  if (stamp_ && *stamp_ == now) return;
  stamp_ = now;
  std::string text;
  // A file that cannot be read, or is not a settings file, reads as empty: every read gets
  // its default. The next write sets a damaged file aside.
  if (ReadWholeFile(file_, text) != ReadResult::kRead) {
    cache_ = IniDocument();
    return;
  }
  cache_ = IniDocument::Parse(text).value_or(IniDocument());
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
  const std::string failure = Update(settings);
  if (failure.empty()) return;
  std::cerr << "corvellanth: could not save " << settings.front().section << '\\'
            << settings.front().key;
  if (settings.size() > 1) std::cerr << " and " << settings.size() - 1 << " more settings";
  std::cerr << " in " << file_.string() << ": " << failure << '\n';
}

std::string FileStore::Update(std::span<const Setting> settings) {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  if (ec) return "cannot create the folder " + file_.parent_path().string() + ": " + ec.message();

  const fs::path lockPath = file_.string() + ".lock";
  Fd lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (lock.get() < 0) return ErrnoText("cannot open " + lockPath.string());
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return ErrnoText("cannot lock " + lockPath.string());
  }

  std::string text;
  IniDocument doc;
  switch (ReadWholeFile(file_, text)) {
    case ReadResult::kFailed:
      return ErrnoText("cannot read the settings file");
    case ReadResult::kMissing:
      break;
    case ReadResult::kRead:
      if (auto parsed = IniDocument::Parse(text)) {
        doc = std::move(*parsed);
      } else if (std::string failure = SetAside(); !failure.empty()) {
        return failure;
      }
      break;
  }
  for (const Setting& s : settings) doc.Set(s.section, s.key, s.value);
  if (std::string failure = Replace(doc.Serialize()); !failure.empty()) return failure;
  stamp_.reset();
  return {};
}

std::string FileStore::SetAside() {
  char when[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &local);
  fs::path aside = file_.string() + ".damaged-" + when;
  for (int n = 2; fs::exists(aside); ++n)
    aside = file_.string() + ".damaged-" + when + "-" + std::to_string(n);
  if (::rename(file_.c_str(), aside.c_str()) != 0)
    return ErrnoText("cannot set the damaged settings file aside");
  std::cerr << "corvellanth: the settings file " << file_.string()
            << " could not be read as settings; it was kept as " << aside.string()
            << " and the settings start afresh\n";
  return {};
}

std::string FileStore::Replace(const std::string& text) {
  std::string tempName = file_.string() + ".XXXXXX";
  Fd temp(::mkostemp(tempName.data(), O_CLOEXEC));
  if (temp.get() < 0) return ErrnoText("cannot create a temporary file");
  const auto discard = [&](const std::string& why) {
    ::unlink(tempName.c_str());
    return why;
  };
  if (::fchmod(temp.get(), 0600) != 0) return discard(ErrnoText("cannot set the file mode"));
  if (!WriteAll(temp.get(), text)) return discard(ErrnoText("cannot write"));
  if (::fsync(temp.get()) != 0) return discard(ErrnoText("cannot flush"));
  if (::close(temp.release()) != 0) return discard(ErrnoText("cannot close"));
  if (beforeReplace_) beforeReplace_();
  if (::rename(tempName.c_str(), file_.c_str()) != 0)
    return discard(ErrnoText("cannot replace the settings file"));
  return {};
}

}  // namespace corv::settings
