/*
 * Writes images as BMP or PNG files and sound samples as WAV. The BMP and WAV writers build the
 * whole file in a Bytes buffer and then save it, while PNG goes through cairo. Their headers come
 * before the data they measure, so each writer works out its sizes first, and these must match the
 * bytes it appends later. quantised reduces an image to the 256-colour form that write_bmp8 takes.
 */
#include "files.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace art {

namespace {

// Collects a file in memory, with numbers stored low byte first whatever the machine's own order,
// as BMP and WAV require. The value 0x1234 goes in as 34, 12.
class Bytes {
 public:
  void u8(std::uint8_t v) { data_.push_back(v); }
  void u16(std::uint16_t v) {
    u8(v & 0xff);
    u8(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  }
  // Copies exactly four characters without a terminator, so the text must have at least four.
  void tag(const char* four) { data_.insert(data_.end(), four, four + 4); }
  std::size_t size() const { return data_.size(); }
  void save(const std::filesystem::path& path) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data_.data()),
              static_cast<std::streamsize>(data_.size()));
    // A file that could not be opened is reported here as well, since the write then fails.
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }

 private:
  std::vector<std::uint8_t> data_;
};

// Appends 14 bytes. pixel_offset counts from the start of the file, so it must cover this header,
// the info header and any palette.
void file_header(Bytes& b, std::uint32_t file_size, std::uint32_t pixel_offset) {
  b.u8('B');
  b.u8('M');
  b.u32(file_size);
  b.u32(0);
  b.u32(pixel_offset);
}

// Appends 40 bytes whatever size says. With the larger V5 header the caller must add the other 84
// itself, straight afterwards.
void info_header(Bytes& b, std::uint32_t size, int w, int h, int bits, std::uint32_t compression,
                 std::uint32_t image_size, std::uint32_t colours) {
  b.u32(size);
  b.u32(static_cast<std::uint32_t>(w));
  b.u32(static_cast<std::uint32_t>(h));  // positive: bottom-up rows
  b.u16(1);
  b.u16(static_cast<std::uint16_t>(bits));
  b.u32(compression);
  b.u32(image_size);
  b.u32(2835);  // 72 dpi
  b.u32(2835);
  b.u32(colours);
  b.u32(0);
}

// Turns a colour already multiplied by its alpha back into the plain colour. Adding half of alpha
// rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 holds no
// colour and would divide by zero, and the cap catches a channel larger than its alpha.
std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
  if (alpha == 0) return 0;
  return static_cast<std::uint8_t>(
      std::min<std::uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

// Keeps the alpha channel, which is why it uses the V5 header: its masks tell a reader which byte
// is alpha.
void write_bmp32(const std::filesystem::path& path, const Image& image) {
  constexpr std::uint32_t kHeader = 14, kV5 = 124, kBitfields = 3;
  std::uint32_t image_size = static_cast<std::uint32_t>(image.width * image.height * 4);
  Bytes b;
  file_header(b, kHeader + kV5 + image_size, kHeader + kV5);
  info_header(b, kV5, image.width, image.height, 32, kBitfields, image_size, 0);
  b.u32(0x00ff0000);  // red mask
  b.u32(0x0000ff00);
  b.u32(0x000000ff);
  b.u32(0xff000000);                     // alpha mask
  b.tag("BGRs");                         // LCS_sRGB, stored little-endian as 'sRGB'
  for (int i = 0; i < 9; ++i) b.u32(0);  // endpoints
  for (int i = 0; i < 3; ++i) b.u32(0);  // gamma
  b.u32(4);                              // LCS_GM_IMAGES
  b.u32(0);
  b.u32(0);
  b.u32(0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = image.at(x, y), a = p >> 24;
      // Blue, green, red, alpha is the byte order that the masks above describe for a
      // little-endian pixel.
      b.u8(unpremultiply(p & 0xff, a));
      b.u8(unpremultiply((p >> 8) & 0xff, a));
      b.u8(unpremultiply((p >> 16) & 0xff, a));
      b.u8(static_cast<std::uint8_t>(a));
    }
  }
  b.save(path);
}

// Drops alpha and writes the channels still multiplied by it, so a half-transparent pixel comes
// out as if laid over black.
void write_bmp24(const std::filesystem::path& path, const Image& image) {
  constexpr std::uint32_t kHeader = 14, kInfo = 40;
  // BMP rows fill up to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3 = 16.
  std::uint32_t row = static_cast<std::uint32_t>((image.width * 3 + 3) & ~3);
  std::uint32_t image_size = row * static_cast<std::uint32_t>(image.height);
  Bytes b;
  file_header(b, kHeader + kInfo + image_size, kHeader + kInfo);
  info_header(b, kInfo, image.width, image.height, 24, 0, image_size, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = image.at(x, y);
      b.u8(p & 0xff);
      b.u8((p >> 8) & 0xff);
      b.u8((p >> 16) & 0xff);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < row; ++pad) b.u8(0);
  }
  b.save(path);
}

void write_bmp8(const std::filesystem::path& path, const Indexed& image) {
  // All 256 palette entries are written even if fewer are in use, so the pixels start at 14 + 40 +
  // 1024 = 1078.
  constexpr std::uint32_t kHeader = 14, kInfo = 40, kPalette = 256 * 4;
  std::uint32_t row = static_cast<std::uint32_t>((image.width + 3) & ~3);
  std::uint32_t image_size = row * static_cast<std::uint32_t>(image.height);
  Bytes b;
  file_header(b, kHeader + kInfo + kPalette + image_size, kHeader + kInfo + kPalette);
  info_header(b, kInfo, image.width, image.height, 8, 0, image_size, 256);
  for (std::uint32_t c : image.palette) {
    b.u8(c & 0xff);
    b.u8((c >> 8) & 0xff);
    b.u8((c >> 16) & 0xff);
    b.u8(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x)
      b.u8(image.index[static_cast<std::size_t>(y) * image.width + x]);
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width); pad < row; ++pad) b.u8(0);
  }
  b.save(path);
}

namespace {

// A group of pixels that will share one palette colour. Repeated colours stay in, so its size is
// its weight. channel and range describe the colours only after measure, which must run again
// whenever they change.
struct ColourBox {
  std::vector<std::uint32_t> colours;
  int channel = 0;
  int range = -1;
};

// Channel 0 is red, 1 green and 2 blue, by shifts of 16, 8 and 0.
int component(std::uint32_t c, int channel) {
  return static_cast<int>((c >> (16 - 8 * channel)) & 0xff);
}

// Finds the channel in which the box spreads widest; on a tie the earlier one stays. The box must
// not be empty, because the minimum and maximum are read without a check.
void measure(ColourBox& box) {
  box.range = -1;
  for (int ch = 0; ch < 3; ++ch) {
    auto [lo, hi] =
        std::minmax_element(box.colours.begin(), box.colours.end(),
                            [ch](auto a, auto b) { return component(a, ch) < component(b, ch); });
    int r = component(*hi, ch) - component(*lo, ch);
    if (r > box.range) {
      box.range = r;
      box.channel = ch;
    }
  }
}

// The mean of each channel, rounded to nearest: 10 and 13 give (23 + 1) / 2 = 12. An empty list
// would divide by zero.
std::uint32_t average(const std::vector<std::uint32_t>& colours) {
  std::uint64_t sum[3] = {0, 0, 0};
  for (std::uint32_t c : colours)
    for (int ch = 0; ch < 3; ++ch) sum[ch] += static_cast<std::uint64_t>(component(c, ch));
  std::uint32_t out = 0;
  for (int ch = 0; ch < 3; ++ch)
    out |= static_cast<std::uint32_t>((sum[ch] + colours.size() / 2) / colours.size())
           << (16 - 8 * ch);
  return out;
}

}  // namespace

// Median cut: starts with all pixels in one box and keeps halving the most spread box until there
// are 256 or nothing is left to split. Alpha is ignored, and the image needs at least one pixel.
Indexed quantised(const Image& image) {
  std::vector<ColourBox> boxes(1);
  for (std::uint32_t p : image.pixels) boxes[0].colours.push_back(p & 0xffffff);
  measure(boxes[0]);
  while (boxes.size() < 256) {
    // Weighs spread against the number of pixels: range 40 with 100 pixels scores 400 and is split
    // before range 100 with 9 pixels, which scores 300.
    auto widest =
        std::max_element(boxes.begin(), boxes.end(), [](const ColourBox& a, const ColourBox& b) {
          return a.range * std::sqrt(static_cast<double>(a.colours.size())) <
                 b.range * std::sqrt(static_cast<double>(b.colours.size()));
        });
    // If even the best box has no spread, each box holds a single colour and further cuts would
    // gain nothing.
    if (widest->range <= 0 || widest->colours.size() < 2) break;
    int ch = widest->channel;
    // Equal components are ordered by the whole colour, so the cut does not depend on how
    // std::sort treats ties.
    std::sort(widest->colours.begin(), widest->colours.end(), [ch](auto a, auto b) {
      return component(a, ch) < component(b, ch) || (component(a, ch) == component(b, ch) && a < b);
    });
    ColourBox upper;
    // Cuts at the middle pixel, not the middle value. With at least 2 pixels, neither half is
    // empty.
    std::size_t half = widest->colours.size() / 2;
    upper.colours.assign(widest->colours.begin() + static_cast<std::ptrdiff_t>(half),
                         widest->colours.end());
    widest->colours.resize(half);
    measure(*widest);
    measure(upper);
    // Comes last because growing the vector can invalidate widest.
    boxes.push_back(std::move(upper));
  }
  Indexed out;
  out.width = image.width;
  out.height = image.height;
  for (std::size_t i = 0; i < boxes.size(); ++i) out.palette[i] = average(boxes[i].colours);
  for (std::size_t i = boxes.size(); i < 256; ++i) out.palette[i] = 0;
  out.index.reserve(image.pixels.size());
  for (std::uint32_t p : image.pixels) {
    // Takes the nearest palette colour by squared distance, which need not be that of the pixel's
    // own box. The largest distance, 3 * 255 * 255 = 195075, fits an int, and a tie keeps the
    // lower index.
    int best = 0, best_d = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      int d = 0;
      for (int ch = 0; ch < 3; ++ch) {
        int diff = component(p, ch) - component(out.palette[i], ch);
        d += diff * diff;
      }
      if (d < best_d) {
        best_d = d;
        best = static_cast<int>(i);
      }
    }
    out.index.push_back(static_cast<std::uint8_t>(best));
  }
  return out;
}

void write_png(const std::filesystem::path& path, Image& image) {
  std::filesystem::create_directories(path.parent_path());
  cairo_surface_t* s = as_surface(image);
  cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  // Released before the status is tested, so that the throw does not leak the surface.
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

void write_wav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
               int rate) {
  std::uint32_t data_size = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes b;
  b.tag("RIFF");
  // RIFF counts what follows its first 8 bytes: the 44 bytes of headers less 8, plus the samples.
  b.u32(36 + data_size);
  b.tag("WAVE");
  b.tag("fmt ");
  b.u32(16);
  b.u16(1);  // PCM
  b.u16(1);  // mono
  b.u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
  // mono 16-bit sound and must change together.
  b.u32(static_cast<std::uint32_t>(rate) * 2);
  b.u16(2);
  b.u16(16);
  b.tag("data");
  b.u32(data_size);
  for (std::int16_t s : samples) b.u16(static_cast<std::uint16_t>(s));
  b.save(path);
}

}  // namespace art
