// Numbers as the picture and sound file formats store them: least significant byte first. The
// callers check that the bytes lie within the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace corv::platform {

inline std::uint32_t LittleEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

inline std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return LittleEndian16(bytes, at) | LittleEndian16(bytes, at + 2) << 16;
}

}  // namespace corv::platform
