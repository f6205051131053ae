/*
 * Decodes Windows bitmaps held in memory into top-down 0xAARRGGBB pixels. ReadLayout reads the
 * header fields and bounds the sides, and RowsFit then weighs those sides against the bytes
 * present. BmpHeaderFits stops there, while ReadHeader goes on to narrow the formats to those
 * DecodeBmp can read and settles the palette size and colour masks. The pixel loop has no bounds
 * checks of its own, so these checks must come before it.
 */
#include "platform/Bmp.h"

#include <bit>

#include "platform/LittleEndian.h"
#include "platform/MediaFile.h"

namespace corv::platform {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kRunLength8 = 1;
constexpr std::uint32_t kRunLength4 = 2;
constexpr std::uint32_t kBitFields = 3;

// The same 32 bits read as two's complement: 0xFFFFFFFE gives -2.
std::int32_t S32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(LittleEndian32(b, at));
}

// What every bitmap's headers say about its pixels: the old 12-byte core header and the info
// headers of 40 bytes and more alike.
struct Layout {
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  std::uint32_t bitsPerPixel = 0;
  std::uint32_t compression = kUncompressed;
  std::size_t pixelOffset = 0;
  std::size_t infoSize = 0;
  std::uint32_t coloursUsed = 0;
};

std::optional<Layout> ReadLayout(std::span<const std::uint8_t> file) {
  // At least 26 bytes cover both fixed reads below and keep the subtraction in the size check from
  // wrapping.
  if (file.size() < kFileHeaderSize + kCoreHeaderSize || file[0] != 'B' || file[1] != 'M') {
    return std::nullopt;
  }
  Layout l;
  l.pixelOffset = LittleEndian32(file, 10);
  l.infoSize = LittleEndian32(file, kFileHeaderSize);
  if (l.infoSize > file.size() - kFileHeaderSize) return std::nullopt;
  const std::size_t info = kFileHeaderSize;
  if (l.infoSize == kCoreHeaderSize) {
    l.width = LittleEndian16(file, info + 4);
    l.height = LittleEndian16(file, info + 6);
    l.bitsPerPixel = LittleEndian16(file, info + 10);
  } else if (l.infoSize >= kInfoHeaderSize) {
    l.width = S32(file, info + 4);
    // Held in 64 bits so that negating the lowest 32-bit value cannot overflow. A negative height
    // marks rows stored top first: -2 means two rows, topDown set.
    const std::int64_t height = S32(file, info + 8);
    l.topDown = height < 0;
    l.height = l.topDown ? -height : height;
    l.bitsPerPixel = LittleEndian16(file, info + 14);
    l.compression = LittleEndian32(file, info + 16);
    l.coloursUsed = LittleEndian32(file, info + 32);
  } else {
    return std::nullopt;
  }
  // A depth of zero must not pass, since RowBytes would then be 0 and RowsFit would divide by it.
  if (l.width < 1 || l.height < 1 || l.width > kMaxBmpSide || l.height > kMaxBmpSide ||
      l.bitsPerPixel == 0 || l.bitsPerPixel > 32) {
    return std::nullopt;
  }
  return l;
}

// Rows are padded to a multiple of four bytes. Three pixels of 24 bits make 72 bits, (72 + 31) /
// 32 = 3 words, so 12 bytes of which 9 hold pixels.
std::size_t RowBytes(const Layout& l) {
  return ((static_cast<std::size_t>(l.width) * l.bitsPerPixel + 31) / 32) * 4;
}

// The rows of an uncompressed picture lie within its file. A run-length picture may leave
// pixels out, but not more than its runs could show: two bytes show at most 255 pixels, so a
// few bytes cannot claim the largest sides (and a decoder the memory they take).
bool RowsFit(const Layout& l, std::size_t fileSize) {
  constexpr std::size_t kPixelsPerRun = 255;
  if (l.pixelOffset > fileSize) return false;
  const std::size_t pixelBytes = fileSize - l.pixelOffset;
  if (l.compression == kRunLength8 || l.compression == kRunLength4) {
    return static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height) <=
           pixelBytes / 2 * kPixelsPerRun;
  }
  // The division rounds down, so a cut-off last row does not count: 30 bytes with 12-byte rows
  // hold 2 rows, and a height of 3 fails.
  return pixelBytes / RowBytes(l) >= static_cast<std::size_t>(l.height);
}

// The decoder's own header: an info header with 8, 24 or 32 bits per pixel.
struct Header : Layout {
  std::size_t paletteCount = 0;
  std::uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
};

std::optional<Header> ReadHeader(std::span<const std::uint8_t> file) {
  const std::optional<Layout> layout = ReadLayout(file);
  if (!layout || layout->infoSize < kInfoHeaderSize || !RowsFit(*layout, file.size())) {
    return std::nullopt;
  }
  Header h;
  static_cast<Layout&>(h) = *layout;
  const std::size_t info = kFileHeaderSize;
  if (h.bitsPerPixel == 8) {
    if (h.compression != kUncompressed || h.coloursUsed > 256) return std::nullopt;
    // A count of zero stands for the full palette of 256 entries.
    h.paletteCount = h.coloursUsed == 0 ? 256 : h.coloursUsed;
  } else if (h.bitsPerPixel == 24) {
    if (h.compression != kUncompressed) return std::nullopt;
  } else if (h.bitsPerPixel == 32) {
    if (h.compression == kBitFields) {
      // The masks follow a plain info header, or lie inside a longer one.
      const std::size_t maskCount = h.infoSize > kInfoHeaderSize ? 4 : 3;
      // With a 40-byte header the masks lie beyond the part that ReadLayout checked, so their end
      // needs its own check.
      if (file.size() < info + kInfoHeaderSize + 4 * maskCount) return std::nullopt;
      for (std::size_t i = 0; i < maskCount; ++i) {
        h.masks[i] = LittleEndian32(file, info + kInfoHeaderSize + 4 * i);
      }
      // Three masks describe no alpha. Clearing the default mask makes Component return its absent
      // value, and the pixels come out opaque.
      if (maskCount == 3) h.masks[3] = 0;
    } else if (h.compression != kUncompressed) {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  return h;
}

// The 8-bit component that `mask` selects from `value`, scaled to 0..255; `absent` when the
// picture has no such component.
std::uint32_t Component(std::uint32_t value, std::uint32_t mask, std::uint32_t absent) {
  if (mask == 0) return absent;
  const std::uint32_t field = (value & mask) >> std::countr_zero(mask);
  const std::uint32_t top = mask >> std::countr_zero(mask);
  return (field * 255 + top / 2) / top;
}

std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace

std::optional<Picture> DecodeBmp(std::span<const std::uint8_t> file) {
  const std::optional<Header> h = ReadHeader(file);
  if (!h) return std::nullopt;

  const std::size_t paletteStart = kFileHeaderSize + h->infoSize;
  // RowsFit looked only at the pixels. This check lets the loop read any entry below paletteCount.
  if (paletteStart + 4 * h->paletteCount > file.size()) return std::nullopt;
  const std::size_t rowBytes = RowBytes(*h);
  const std::size_t height = static_cast<std::size_t>(h->height);

  Picture picture;
  picture.width = static_cast<int>(h->width);
  picture.height = static_cast<int>(h->height);
  picture.pixels.resize(static_cast<std::size_t>(h->width) * height);
  for (std::size_t y = 0; y < height; ++y) {
    // Bottom-up files store the last row first: with a height of 3, y = 0 reads file row 2.
    const std::size_t fileRow = h->topDown ? y : height - 1 - y;
    const std::size_t row = h->pixelOffset + fileRow * rowBytes;
    for (std::size_t x = 0; x < static_cast<std::size_t>(h->width); ++x) {
      std::uint32_t argb = 0;
      if (h->bitsPerPixel == 8) {
        const std::size_t index = file[row + x];
        // A palette may have fewer than 256 entries, so a pixel can name one that is not there; it
        // becomes opaque black.
        if (index < h->paletteCount) {
          const std::size_t entry = paletteStart + 4 * index;
          argb = Argb(0xFF, file[entry + 2], file[entry + 1], file[entry]);
        } else {
          argb = Argb(0xFF, 0, 0, 0);
        }
      } else if (h->bitsPerPixel == 24) {
        const std::size_t at = row + 3 * x;
        argb = Argb(0xFF, file[at + 2], file[at + 1], file[at]);
      } else {
        const std::uint32_t value = LittleEndian32(file, row + 4 * x);
        argb = Argb(Component(value, h->masks[3], 0xFF), Component(value, h->masks[0], 0),
                    Component(value, h->masks[1], 0), Component(value, h->masks[2], 0));
      }
      picture.pixels[y * static_cast<std::size_t>(h->width) + x] = argb;
    }
  }
  return picture;
}

// Passes more than DecodeBmp accepts: core headers, run-length pixels and other depths up to 32
// bits can succeed here.
bool BmpHeaderFits(std::span<const std::uint8_t> file) {
  const std::optional<Layout> layout = ReadLayout(file);
  return layout && RowsFit(*layout, file.size());
}

std::optional<Picture> ReadBmpFile(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadMediaFile(path, MediaKind::kBitmap);
  return bytes ? DecodeBmp(*bytes) : std::nullopt;
}

}  // namespace corv::platform
