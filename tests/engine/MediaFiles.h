#pragma once

// Writes the small pictures and sounds the engine tests and benchmarks load.

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace corv::testing {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

using PixelAt = std::function<Rgba(int x, int y)>;

namespace media_detail {

inline void Put16(std::vector<char>& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline void Put32(std::vector<char>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

inline void Save(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A bottom-up BMP; 32-bit pictures carry a version 4 header with an alpha mask.
inline std::vector<char> Bmp(int width, int height, int bits, const PixelAt& pixel) {
  const bool alpha = bits == 32;
  const std::uint32_t headerSize = alpha ? 108 : 40;
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * (bits / 8) + 3) & ~3u;
  const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(height);
  const std::uint32_t offset = 14 + headerSize;
  std::vector<char> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + imageSize);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, headerSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, alpha ? 3 : 0);  // BI_BITFIELDS : BI_RGB
  Put32(out, imageSize);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  if (alpha) {
    Put32(out, 0x00FF0000);
    Put32(out, 0x0000FF00);
    Put32(out, 0x000000FF);
    Put32(out, 0xFF000000);
    Put32(out, 0x73524742);  // 'sRGB'
    out.insert(out.end(), 48, '\0');
  }
  for (int y = height - 1; y >= 0; --y) {
    std::size_t written = 0;
    for (int x = 0; x < width; ++x) {
      const Rgba p = pixel(x, y);
      out.push_back(static_cast<char>(p.b));
      out.push_back(static_cast<char>(p.g));
      out.push_back(static_cast<char>(p.r));
      written += 3;
      if (alpha) {
        out.push_back(static_cast<char>(p.a));
        ++written;
      }
    }
    for (; written < rowBytes; ++written) out.push_back('\0');
  }
  return out;
}

}  // namespace media_detail

inline void WriteBmp24(const std::filesystem::path& file, int width, int height,
                       const PixelAt& pixel) {
  media_detail::Save(file, media_detail::Bmp(width, height, 24, pixel));
}

inline void WriteBmp32(const std::filesystem::path& file, int width, int height,
                       const PixelAt& pixel) {
  media_detail::Save(file, media_detail::Bmp(width, height, 32, pixel));
}

// A BMP header that promises more pixels than the file holds.
inline void WriteTruncatedBmp(const std::filesystem::path& file) {
  std::vector<char> bytes = media_detail::Bmp(64, 64, 24, [](int, int) { return Rgba{}; });
  bytes.resize(80);
  media_detail::Save(file, bytes);
}

// A 24-bit bitmap whose header claims `width` x `height` pixels (a negative height: top-down)
// over `bodyBytes` bytes of pixels.
inline void WriteBmpClaiming(const std::filesystem::path& file, std::int32_t width,
                             std::int32_t height, std::size_t bodyBytes) {
  std::vector<char> bytes = media_detail::Bmp(1, 1, 24, [](int, int) { return Rgba{}; });
  bytes.resize(14 + 40);
  for (int i = 0; i < 4; ++i) {
    bytes[18 + i] = static_cast<char>(static_cast<std::uint32_t>(width) >> (8 * i));
    bytes[22 + i] = static_cast<char>(static_cast<std::uint32_t>(height) >> (8 * i));
  }
  bytes.resize(bytes.size() + bodyBytes, '\x40');
  media_detail::Save(file, bytes);
}

// A wave file whose data chunk claims `claimed` bytes and holds `held`.
inline void WriteWavClaiming(const std::filesystem::path& file, std::uint32_t claimed,
                             std::size_t held) {
  using media_detail::Put16;
  using media_detail::Put32;
  std::vector<char> out{'R', 'I', 'F', 'F'};
  Put32(out, 36 + claimed);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, 22050);
  Put32(out, 44100);
  Put16(out, 2);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, claimed);
  out.resize(out.size() + held, '\0');
  media_detail::Save(file, out);
}

// What the surroundings can put where a picture or sound is expected, besides damaged files:
// a fifo nobody writes to, a link to an endless device, a folder.
inline void MakeFifo(const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }
inline void LinkToZeroes(const std::filesystem::path& file) {
  std::filesystem::create_symlink("/dev/zero", file);
}
inline void MakeFolder(const std::filesystem::path& file) {
  std::filesystem::create_directories(file);
}

// Ends the test program when the scope lasts longer than `seconds`: a read that blocks (a fifo
// opened for reading) fails the test at once instead of hanging it.
class Deadline {
 public:
  explicit Deadline(unsigned seconds) { ::alarm(seconds); }
  ~Deadline() { ::alarm(0); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};

// A mono 16-bit wave file of a soft tone.
inline void WriteWav(const std::filesystem::path& file, int milliseconds) {
  using media_detail::Put16;
  using media_detail::Put32;
  constexpr std::uint32_t kRate = 22050;
  const std::uint32_t samples = kRate * static_cast<std::uint32_t>(milliseconds) / 1000;
  std::vector<char> out{'R', 'I', 'F', 'F'};
  Put32(out, 36 + samples * 2);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, 1);
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, samples * 2);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double wave = std::sin(2.0 * 3.14159265358979 * 440.0 * i / kRate);
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * 8000)));
  }
  media_detail::Save(file, out);
}

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    static int serial = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("corvellanth-engine-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace corv::testing
