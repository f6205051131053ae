// Writers of the file formats the screen saver reads.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "art/Image.h"

namespace corv::art {

// 32-bit BMP with a BITMAPV5 header and an alpha mask, straight (not premultiplied) alpha,
// bottom-up rows: SDL's loader and Qt's reader both keep its alpha channel.
void WriteBmp32(const std::filesystem::path& path, const Image& image);

// 24-bit opaque BMP, bottom-up rows.
void WriteBmp24(const std::filesystem::path& path, const Image& image);

struct Indexed {
  int width = 0;
  int height = 0;
  std::array<std::uint32_t, 256> palette{};  // 0x00RRGGBB
  std::vector<std::uint8_t> index;
};

// 8-bit palettised BMP with a 256-entry palette.
void WriteBmp8(const std::filesystem::path& path, const Indexed& image);

// Reduces an opaque picture to 256 colours by median cut.
Indexed Quantised(const Image& image);

void WritePng(const std::filesystem::path& path, Image& image);

// Mono 16-bit PCM.
void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
              int rate);

}  // namespace corv::art
