/*
 * Loads a whole file and hands it out only when the header check of its kind accepts the bytes.
 * ReadMediaFile gets the size limit from MaxMediaFileBytes and the content from ReadOrdinaryFile.
 * The header check runs last, on the bytes really read, so a file cut short during reading is
 * judged by what was left.
 */
#include "platform/MediaFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Bmp.h"
#include "platform/Wave.h"

namespace corv::platform {

namespace {

constexpr std::uint64_t kHeaderRoom = 1 << 20;
constexpr std::uint64_t kMaxWaveBytes = 64 << 20;

// Owns the descriptor, so every early return closes it; a copy would close it twice.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Fd() const { return fd_; }

 private:
  int fd_;
};

// The bytes of an ordinary file of at most `maxBytes`; a file that shrinks while it is read
// gives what it still holds.
std::optional<std::vector<std::uint8_t>> ReadOrdinaryFile(const std::string& path,
                                                          std::uint64_t maxBytes) {
  const OpenFile file(path);
  struct stat status {};
  // Type and size are asked of the open descriptor, not the path, so they describe the very file
  // that is read even if the path is replaced meanwhile. The limit is checked before the buffer is
  // allocated.
  if (file.Fd() < 0 || ::fstat(file.Fd(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(file.Fd(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    // End of file before the measured size: the unfilled tail is cut off below.
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

std::uint64_t MaxMediaFileBytes(MediaKind kind) {
  switch (kind) {
    case MediaKind::kBitmap:
      return static_cast<std::uint64_t>(kMaxBmpSide * kMaxBmpSide * 4) + kHeaderRoom;
    case MediaKind::kWave:
      return kMaxWaveBytes;
  }
  // Reached only by a value outside the enumeration.
  return 0;
}

std::optional<std::vector<std::uint8_t>> ReadMediaFile(const std::string& path, MediaKind kind) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadOrdinaryFile(path, MaxMediaFileBytes(kind));
  if (!bytes) return std::nullopt;
  const bool fits = kind == MediaKind::kBitmap ? BmpHeaderFits(*bytes) : WaveHeaderFits(*bytes);
  if (!fits) return std::nullopt;
  return bytes;
}

}  // namespace corv::platform
