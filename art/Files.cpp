/*
 * Turns pictures and sound samples into BMP, PNG and WAV files. The BMP and WAV writers work out
 * their sizes first, because the headers state them, then build the whole file in a Bytes buffer
 * and save it in one go; PNG encoding is left to cairo. Quantised reduces a picture to a palette
 * and indices, the form that WriteBmp8 takes. A failed write ends in a std::runtime_error naming
 * the path.
 */
#include "art/Files.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace corv::art {

namespace {

class Bytes {
 public:
  void U8(std::uint8_t v) { data_.push_back(v); }
  void U16(std::uint16_t v) {
    // Low byte first, as BMP and WAV both require: 0x1234 is stored as 34 12. U32 builds on this
    // order.
    U8(v & 0xff);
    U8(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xffff);
    U16(v >> 16);
  }
  // Copies exactly four characters, so a literal's terminating zero stays out of the file.
  void Tag(const char* four) { data_.insert(data_.end(), four, four + 4); }
  std::size_t Size() const { return data_.size(); }
  void Save(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data_.data()),
              static_cast<std::streamsize>(data_.size()));
    // A small file stays in the stream's buffer until it closes: only the close writes it.
    out.close();
    // Stream errors stick, so this one test covers a failed open, write or close.
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }

 private:
  std::vector<std::uint8_t> data_;
};

void FileHeader(Bytes& b, std::uint32_t fileSize, std::uint32_t pixelOffset) {
  b.U8('B');
  b.U8('M');
  b.U32(fileSize);
  b.U32(0);
  b.U32(pixelOffset);
}

// Appends 40 bytes whatever size says. A caller that passes a larger size must append the rest
// itself: WriteBmp32 passes 124 and adds 84.
void InfoHeader(Bytes& b, std::uint32_t size, int w, int h, int bits, std::uint32_t compression,
                std::uint32_t imageSize, std::uint32_t colours) {
  b.U32(size);
  b.U32(static_cast<std::uint32_t>(w));
  b.U32(static_cast<std::uint32_t>(h));  // positive: bottom-up rows
  b.U16(1);
  b.U16(static_cast<std::uint16_t>(bits));
  b.U32(compression);
  b.U32(imageSize);
  // The unit is pixels per metre: 72 / 0.0254 is about 2835.
  b.U32(2835);  // 72 dpi
  b.U32(2835);
  b.U32(colours);
  b.U32(0);
}

// Divides the alpha back out of a channel, rounding to nearest: channel 64 at alpha 128 gives
// (16320 + 64) / 128 = 128. The cap keeps a channel larger than its alpha from wrapping in the
// byte.
std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
  if (alpha == 0) return 0;
  return static_cast<std::uint8_t>(
      std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

void WriteBmp32(const std::filesystem::path& path, const Image& image) {
  constexpr std::uint32_t kHeader = 14, kV5 = 124, kBitfields = 3;
  std::uint32_t imageSize = static_cast<std::uint32_t>(image.width * image.height * 4);
  Bytes b;
  FileHeader(b, kHeader + kV5 + imageSize, kHeader + kV5);
  InfoHeader(b, kV5, image.width, image.height, 32, kBitfields, imageSize, 0);
  b.U32(0x00ff0000);  // red mask
  b.U32(0x0000ff00);
  b.U32(0x000000ff);
  b.U32(0xff000000);                     // alpha mask
  b.Tag("BGRs");                         // LCS_sRGB, stored little-endian as 'sRGB'
  for (int i = 0; i < 9; ++i) b.U32(0);  // endpoints
  for (int i = 0; i < 3; ++i) b.U32(0);  // gamma
  b.U32(4);                              // LCS_GM_IMAGES
  // Profile offset, profile size and a reserved field; sRGB needs no embedded profile.
  b.U32(0);
  b.U32(0);
  b.U32(0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = image.At(x, y), a = p >> 24;
      // Blue, green, red, alpha: read as a little-endian word, these bytes match the masks above.
      // Four bytes per pixel also means rows need no padding.
      b.U8(Unpremultiply(p & 0xff, a));
      b.U8(Unpremultiply((p >> 8) & 0xff, a));
      b.U8(Unpremultiply((p >> 16) & 0xff, a));
      b.U8(static_cast<std::uint8_t>(a));
    }
  }
  b.Save(path);
}

// Drops alpha without dividing it out, so translucent pixels come out as if laid over black.
void WriteBmp24(const std::filesystem::path& path, const Image& image) {
  constexpr std::uint32_t kHeader = 14, kInfo = 40;
  // BMP rows fill whole 4-byte units: width 5 needs 15 bytes and takes 16.
  std::uint32_t row = static_cast<std::uint32_t>((image.width * 3 + 3) & ~3);
  std::uint32_t imageSize = row * static_cast<std::uint32_t>(image.height);
  Bytes b;
  FileHeader(b, kHeader + kInfo + imageSize, kHeader + kInfo);
  InfoHeader(b, kInfo, image.width, image.height, 24, 0, imageSize, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = image.At(x, y);
      b.U8(p & 0xff);
      b.U8((p >> 8) & 0xff);
      b.U8((p >> 16) & 0xff);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < row; ++pad) b.U8(0);
  }
  b.Save(path);
}

// Expects 256 palette entries, as the header and pixel offset promise, and indices row by row from
// the top.
void WriteBmp8(const std::filesystem::path& path, const Indexed& image) {
  constexpr std::uint32_t kHeader = 14, kInfo = 40, kPalette = 256 * 4;
  std::uint32_t row = static_cast<std::uint32_t>((image.width + 3) & ~3);
  std::uint32_t imageSize = row * static_cast<std::uint32_t>(image.height);
  Bytes b;
  FileHeader(b, kHeader + kInfo + kPalette + imageSize, kHeader + kInfo + kPalette);
  InfoHeader(b, kInfo, image.width, image.height, 8, 0, imageSize, 256);
  for (std::uint32_t c : image.palette) {
    b.U8(c & 0xff);
    b.U8((c >> 8) & 0xff);
    b.U8((c >> 16) & 0xff);
    b.U8(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x)
      b.U8(image.index[static_cast<std::size_t>(y) * image.width + x]);
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width); pad < row; ++pad) b.U8(0);
  }
  b.Save(path);
}

namespace {

// A group of pixel colours, repeats included, with the channel in which they spread furthest and
// the size of that spread.
struct ColourBox {
  std::vector<std::uint32_t> colours;
  int channel = 0;
  int range = -1;
};

// Channel 0 is red, 1 green and 2 blue; the top byte is never read.
int Component(std::uint32_t c, int channel) {
  return static_cast<int>((c >> (16 - 8 * channel)) & 0xff);
}

// The box must not be empty, since both iterators are dereferenced. On a tie the earlier channel
// wins.
void Measure(ColourBox& box) {
  box.range = -1;
  for (int ch = 0; ch < 3; ++ch) {
    auto [lo, hi] =
        std::minmax_element(box.colours.begin(), box.colours.end(),
                            [ch](auto a, auto b) { return Component(a, ch) < Component(b, ch); });
    int r = Component(*hi, ch) - Component(*lo, ch);
    if (r > box.range) {
      box.range = r;
      box.channel = ch;
    }
  }
}

// Mean per channel, rounded to nearest: 10 and 13 give (23 + 1) / 2 = 12. An empty list would
// divide by zero.
std::uint32_t Average(const std::vector<std::uint32_t>& colours) {
  std::uint64_t sum[3] = {0, 0, 0};
  for (std::uint32_t c : colours)
    for (int ch = 0; ch < 3; ++ch) sum[ch] += static_cast<std::uint64_t>(Component(c, ch));
  std::uint32_t out = 0;
  for (int ch = 0; ch < 3; ++ch)
    out |= static_cast<std::uint32_t>((sum[ch] + colours.size() / 2) / colours.size())
           << (16 - 8 * ch);
  return out;
}

}  // namespace

// Median cut: keeps halving a box of colours until there are 256 or none can be split, then maps
// each pixel to the nearest box average. Needs at least one pixel.
Indexed Quantised(const Image& image) {
  std::vector<ColourBox> boxes(1);
  for (std::uint32_t p : image.pixels) boxes[0].colours.push_back(p & 0xffffff);
  Measure(boxes[0]);
  while (boxes.size() < 256) {
    auto widest =
        std::max_element(boxes.begin(), boxes.end(), [](const ColourBox& a, const ColourBox& b) {
          // Weighs spread against population: range 10 over 400 pixels scores 200 and is split
          // before range 50 over 9 pixels, which scores 150.
          return a.range * std::sqrt(static_cast<double>(a.colours.size())) <
                 b.range * std::sqrt(static_cast<double>(b.colours.size()));
        });
    // A best range of 0 means every box holds a single colour, so simple pictures stop short of
    // 256 boxes.
    if (widest->range <= 0 || widest->colours.size() < 2) break;
    int ch = widest->channel;
    std::sort(widest->colours.begin(), widest->colours.end(), [ch](auto a, auto b) {
      // Ties fall back to the whole colour value, so the result doesn't depend on how std::sort
      // orders equal elements.
      return Component(a, ch) < Component(b, ch) || (Component(a, ch) == Component(b, ch) && a < b);
    });
    ColourBox upper;
    // Splits by count, not value: 5 colours become 2 and 3. With at least two colours, neither
    // half is empty, as Measure and Average require.
    std::size_t half = widest->colours.size() / 2;
    upper.colours.assign(widest->colours.begin() + static_cast<std::ptrdiff_t>(half),
                         widest->colours.end());
    widest->colours.resize(half);
    Measure(*widest);
    Measure(upper);
    // This may reallocate boxes and invalidate widest, so both halves are finished beforehand.
    boxes.push_back(std::move(upper));
  }
  Indexed out;
  out.width = image.width;
  out.height = image.height;
  for (std::size_t i = 0; i < boxes.size(); ++i) out.palette[i] = Average(boxes[i].colours);
  for (std::size_t i = boxes.size(); i < 256; ++i) out.palette[i] = 0;
  out.index.reserve(image.pixels.size());
  for (std::uint32_t p : image.pixels) {
    int best = 0, bestD = std::numeric_limits<int>::max();
    // Searches only the entries in use, not the black filler. The squared distance is at most 3 *
    // 255 * 255 = 195075, and ties go to the lower index.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int d = 0;
      for (int ch = 0; ch < 3; ++ch) {
        int diff = Component(p, ch) - Component(out.palette[i], ch);
        d += diff * diff;
      }
      if (d < bestD) {
        bestD = d;
        best = static_cast<int>(i);
      }
    }
    out.index.push_back(static_cast<std::uint8_t>(best));
  }
  return out;
}

void WritePng(const std::filesystem::path& path, Image& image) {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_t* s = AsSurface(image);
  cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  // Released before the status is tested, so the throw can't leak the surface.
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
              int rate) {
  std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes b;
  b.Tag("RIFF");
  // Counts everything after this field: 1000 samples give 2000 data bytes, 2036 here and a file of
  // 2044.
  b.U32(36 + dataSize);
  b.Tag("WAVE");
  b.Tag("fmt ");
  b.U32(16);
  b.U16(1);  // PCM
  b.U16(1);  // mono
  b.U32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per sample frame and bits per sample; all three must agree with
  // 16-bit mono.
  b.U32(static_cast<std::uint32_t>(rate) * 2);
  b.U16(2);
  b.U16(16);
  b.Tag("data");
  b.U32(dataSize);
  // The cast keeps the two's complement bits: -2 is stored as FE FF.
  for (std::int16_t s : samples) b.U16(static_cast<std::uint16_t>(s));
  b.Save(path);
}

}  // namespace corv::art
