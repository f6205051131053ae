/*
 * Builds a whole bitmap file in memory from a colour callback, so tests need no picture files.
 * Sizes and offsets are worked out first because the headers state them before any pixel is
 * written. Headers, palette and pixel rows are then appended in file order to a single byte
 * vector, which is returned.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corv::testing {

// Writes Windows bitmaps for tests: uncompressed, 8 bits with a palette, or 24 or 32 bits.
class BmpWriter {
 public:
  // colour(x, y) gives 0xAARRGGBB for true-colour pictures and the palette index for 8 bits.
  using Colour = std::function<std::uint32_t(int x, int y)>;

  static std::vector<std::uint8_t> Write(int width, int height, int bits, const Colour& colour,
                                         const std::vector<std::uint32_t>& palette = {},
                                         bool topDown = false) {
    // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits give (72 + 31) / 32 = 3
    // words, so 12 bytes for 9 of colour.
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t paletteBytes = 4 * palette.size();
    const std::size_t offset = 14 + 40 + paletteBytes;
    const std::size_t size = offset + rowBytes * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> out;
    auto u16 = [&](std::uint32_t v) {
      out.push_back(v & 0xFF);
      out.push_back(v >> 8 & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
      u16(v & 0xFFFF);
      u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(static_cast<std::uint32_t>(size));
    u32(0);
    u32(static_cast<std::uint32_t>(offset));
    u32(40);
    u32(static_cast<std::uint32_t>(width));
    // A negative height is how the format marks rows stored from the top down.
    u32(static_cast<std::uint32_t>(topDown ? -height : height));
    u16(1);
    u16(static_cast<std::uint32_t>(bits));
    u32(0);
    u32(static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(height)));
    u32(2835);
    u32(2835);
    u32(static_cast<std::uint32_t>(palette.size()));
    u32(0);
    for (std::uint32_t rgb : palette) u32(rgb & 0xFFFFFF);
    for (int row = 0; row < height; ++row) {
      // Bottom-up files start with the last line: with height 2, row 0 asks the callback for y =
      // 1.
      const int y = topDown ? row : height - 1 - row;
      const std::size_t start = out.size();
      for (int x = 0; x < width; ++x) {
        const std::uint32_t c = colour(x, y);
        if (bits == 8) {
          out.push_back(static_cast<std::uint8_t>(c));
        } else {
          // Low byte first turns 0xAARRGGBB into the blue, green, red order that the format
          // expects.
          out.push_back(c & 0xFF);
          out.push_back(c >> 8 & 0xFF);
          out.push_back(c >> 16 & 0xFF);
          if (bits == 32) out.push_back(c >> 24 & 0xFF);
        }
      }
      out.resize(start + rowBytes, 0);
    }
    return out;
  }
};

}  // namespace corv::testing
