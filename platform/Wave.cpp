#include "platform/Wave.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/LittleEndian.h"

namespace corv::platform {

namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kFormatSize = 16;

bool NameAt(std::span<const std::uint8_t> file, std::size_t at, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (file[at + i] != static_cast<std::uint8_t>(name[i])) return false;
  }
  return true;
}

// What a decoder takes from the format chunk that tells how long the data plays.
struct Format {
  std::uint32_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t bitsPerSample = 0;
};

Format FormatAt(std::span<const std::uint8_t> file, std::size_t body) {
  return {LittleEndian16(file, body + 2), LittleEndian32(file, body + 4),
          LittleEndian16(file, body + 14)};
}

// Whether the data plays for kMaxWaveSeconds at the most, however it is coded: no coding the
// decoders know gives a sample in fewer than 4 bits. The mixer converts a sound to its own rate,
// so a tiny rate in the header would make it ask for memory the file never fills.
bool PlaysWithinBound(const Format& format, std::uint32_t dataBytes) {
  constexpr std::uint32_t kFewestBitsPerSample = 4;
  if (format.channels == 0 || format.rate == 0) return false;
  const std::uint64_t frames =
      std::uint64_t{dataBytes} * 8 /
      (format.channels * std::max(format.bitsPerSample, kFewestBitsPerSample));
  return frames <= std::uint64_t{format.rate} * kMaxWaveSeconds;
}

}  // namespace

// The size in the RIFF header itself is not trusted: writers often leave it wrong, and the
// chunks say what the file holds.
bool WaveHeaderFits(std::span<const std::uint8_t> file) {
  if (file.size() < kRiffHeaderSize || !NameAt(file, 0, "RIFF") || !NameAt(file, 8, "WAVE")) {
    return false;
  }
  // The first format chunk is the one the decoders read.
  std::optional<Format> format;
  std::size_t at = kRiffHeaderSize;
  while (file.size() - at >= kChunkHeaderSize) {
    const std::uint32_t length = LittleEndian32(file, at + 4);
    const std::size_t body = at + kChunkHeaderSize;
    if (length > file.size() - body) return false;
    if (NameAt(file, at, "fmt ") && !format) {
      if (length < kFormatSize) return false;
      format = FormatAt(file, body);
    }
    if (NameAt(file, at, "data")) return format && PlaysWithinBound(*format, length);
    at = body + length + (length & 1);
    if (at > file.size()) return false;
  }
  return false;
}

}  // namespace corv::platform
