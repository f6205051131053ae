#include "platform/Wave.h"

#include <string_view>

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

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

}  // namespace

// The size in the RIFF header itself is not trusted: writers often leave it wrong, and the
// chunks say what the file holds.
bool WaveHeaderFits(std::span<const std::uint8_t> file) {
  if (file.size() < kRiffHeaderSize || !NameAt(file, 0, "RIFF") || !NameAt(file, 8, "WAVE")) {
    return false;
  }
  bool format = false;
  std::size_t at = kRiffHeaderSize;
  while (file.size() - at >= kChunkHeaderSize) {
    const std::uint32_t length = U32(file, at + 4);
    const std::size_t body = at + kChunkHeaderSize;
    if (length > file.size() - body) return false;
    if (NameAt(file, at, "fmt ")) format = length >= kFormatSize;
    if (NameAt(file, at, "data")) return format;
    at = body + length + (length & 1);
    if (at > file.size()) return false;
  }
  return false;
}

}  // namespace corv::platform
