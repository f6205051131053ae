#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corv::platform {

// A decoded picture, rows from top to bottom, each pixel 0xAARRGGBB. Alpha is 0xFF except in
// 32-bit pictures, which keep the alpha their file holds.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Larger than any picture of the program, small enough that a damaged header cannot ask for an
// absurd amount of memory.
constexpr std::int64_t kMaxBmpSide = 16384;

// Whether a bitmap's headers can be trusted before it is decoded: sides of 1 to kMaxBmpSide
// pixels and every row within the file, or, where its pixels are run-length coded, no more
// pixels than its runs could show (255 for every two bytes). Any bitmap the program decodes
// passes this first, so that no header makes a decoder ask for more memory than the file could
// fill.
bool BmpHeaderFits(std::span<const std::uint8_t> file);

// Reads an uncompressed Windows bitmap with 8 bits per pixel and a palette, or with 24 or
// 32 bits per pixel (32-bit ones also with colour masks). Anything else, or a damaged
// file, gives nullopt.
std::optional<Picture> DecodeBmp(std::span<const std::uint8_t> file);
// DecodeBmp of a file that ReadMediaFile takes as a bitmap.
std::optional<Picture> ReadBmpFile(const std::string& path);

}  // namespace corv::platform
