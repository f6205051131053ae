// The frame scaled onto the window: bilinear, in the window's pixel format, and the same whether
// the whole frame or only the parts that changed are scaled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "engine/FrameScaler.h"
#include "engine/ScaleKernels.h"

namespace corv::engine {
namespace {

// A picture of 0x00RRGGBB pixels.
struct Picture {
  int width, height;
  std::vector<std::uint32_t> pixels;
  // Rows follow one another without gaps, so width serves as the row length too. The result points
  // into pixels, so the picture has to outlive it.
  PixelSource Source() const { return {pixels.data(), width, height, width}; }
  std::uint32_t& At(int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// mt19937 yields the same numbers for a seed on every platform, so a failure can be repeated.
Picture RandomPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Picture picture{width, height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (std::uint32_t& p : picture.pixels) p = random() & 0xFFFFFF;
  return picture;
}

std::uint32_t PixelAt(const std::vector<std::uint8_t>& bytes, const OutputPixels& pixels, int x,
                      int y) {
  const std::uint8_t* at = bytes.data() + static_cast<std::size_t>(y) * pixels.pitch +
                           static_cast<std::size_t>(x) * pixels.format.bytesPerPixel;
  // Starts at zero since a 2-byte pixel fills just the first two bytes; on a little-endian machine
  // these are the low ones, and the value equals the pixel.
  std::uint32_t value = 0;
  std::memcpy(&value, at, static_cast<std::size_t>(pixels.format.bytesPerPixel));
  return value;
}

// A window of 2- or 4-byte pixels.
struct Window {
  // Four bytes a pixel are set aside whatever the format, so a 2-byte window uses the first half.
  // The 0xAB fill marks what has not been written.
  Window(int width, int height, const OutputFormat& format)
      : bytes(static_cast<std::size_t>(width) * height * 4, 0xAB),
        pixels{bytes.data(), width, height, width * format.bytesPerPixel, format} {}
  // A copy's pixels would still point into the other window's bytes.
  Window(const Window&) = delete;
  std::uint32_t At(int x, int y) const { return PixelAt(bytes, pixels, x, y); }
  // Has to stand before pixels: members are initialised in this order, and pixels takes
  // bytes.data().
  std::vector<std::uint8_t> bytes;
  OutputPixels pixels;
};

constexpr OutputFormat kXrgb{};
constexpr OutputFormat kRgb565{2, 0xF800, 0x07E0, 0x001F};
constexpr OutputFormat kRgb555{2, 0x7C00, 0x03E0, 0x001F};

TEST(FrameScaler, AtItsOwnSizeThePictureIsCopiedInTheWindowsFormat) {
  struct Case {
    OutputFormat format;
    std::uint32_t expected;  // of the pixel 0x12A5FB
  };
  // Channels are cut to their mask's width, not rounded. In 5-6-5, 0x12, 0xA5 and 0xFB become 2,
  // 41 and 31, which pack to 0x153F.
  const Case cases[] = {
      {kXrgb, 0x12A5FB},
      {kRgb565, (0x12u >> 3) << 11 | (0xA5u >> 2) << 5 | 0xFBu >> 3},
      {kRgb555, (0x12u >> 3) << 10 | (0xA5u >> 3) << 5 | 0xFBu >> 3},
      {{4, 0x0000FF, 0x00FF00, 0xFF0000}, 0xFBA512},
      {{2, 0x001F, 0x07E0, 0xF800}, (0xFBu >> 3) << 11 | (0xA5u >> 2) << 5 | 0x12u >> 3},
  };
  for (const Case& c : cases) {
    Picture picture = RandomPicture(7, 5, 1);
    picture.At(3, 2) = 0x12A5FB;
    Window window(7, 5, c.format);
    const FrameScaler scaler(7, 5, {0, 0, 7, 5});
    scaler.Scale(picture.Source(), {0, 0, 7, 5}, window.pixels);
    EXPECT_EQ(window.At(3, 2), c.expected) << c.format.bytesPerPixel << " " << c.format.redMask;
  }
}

// The exact bilinear value at a window pixel, channel by channel.
double Reference(Picture& picture, const PixelRect& place, int x, int y, int shift) {
  const auto sample = [](int window, int placeSide, int pictureSide) {
    // Pixel centres are matched, hence the two halves. With 40 pixels shown on 80, window pixel 1
    // reads from 1.5 / 2 - 0.5 = 0.25, and pixel 0 from -0.25, which the clamp brings to the edge.
    const double at = (window + 0.5) * pictureSide / placeSide - 0.5;
    return std::clamp(at, 0.0, static_cast<double>(pictureSide - 1));
  };
  const double sx = sample(x - place.left, place.right - place.left, picture.width);
  const double sy = sample(y - place.top, place.bottom - place.top, picture.height);
  const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
  // On the last column or row there is no next pixel; the clamp above makes the weight zero there,
  // so repeating the pixel changes nothing.
  const int x1 = std::min(x0 + 1, picture.width - 1), y1 = std::min(y0 + 1, picture.height - 1);
  const auto c = [&](int px, int py) {
    return static_cast<double>(picture.At(px, py) >> shift & 0xFF);
  };
  const double fx = sx - x0, fy = sy - y0;
  return (c(x0, y0) * (1 - fx) + c(x1, y0) * fx) * (1 - fy) +
         (c(x0, y1) * (1 - fx) + c(x1, y1) * fx) * fy;
}

TEST(FrameScaler, BlendsBetweenTheFourNearestPicturePixels) {
  Picture picture = RandomPicture(40, 30, 2);
  // The first place runs past the window, the second begins above its top, and the third shrinks
  // the picture.
  for (const PixelRect& place :
       {PixelRect{0, 0, 97, 71}, PixelRect{5, -9, 89, 70}, PixelRect{0, 0, 23, 17}}) {
    Window window(90, 64, kXrgb);
    const FrameScaler scaler(40, 30, place);
    scaler.Scale(picture.Source(), {0, 0, 90, 64}, window.pixels);
    double worst = 0;
    for (int y = std::max(place.top, 0); y < std::min(place.bottom, 64); ++y) {
      for (int x = std::max(place.left, 0); x < std::min(place.right, 90); ++x) {
        for (const int shift : {0, 8, 16}) {
          const double seen = window.At(x, y) >> shift & 0xFF;
          worst = std::max(worst, std::abs(seen - Reference(picture, place, x, y, shift)));
        }
      }
    }
    // Two rounds of 8-bit weights and truncation.
    EXPECT_LT(worst, 3.0) << place.right - place.left << " wide";
  }
}

TEST(FrameScaler, WritesOnlyThePlaceWithinTheWindow) {
  const Picture picture = RandomPicture(8, 8, 3);
  Window window(20, 10, kXrgb);
  const FrameScaler scaler(8, 8, {4, -6, 16, 6});
  scaler.Scale(picture.Source(), {-100, -100, 100, 100}, window.pixels);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // A written pixel has a zero top byte, so it cannot look like the 0xAB fill. The place
      // begins above the window, so y needs no lower limit.
      const bool inside = x >= 4 && x < 16 && y < 6;
      EXPECT_EQ(window.At(x, y) == 0xABABABABu, !inside) << x << "," << y;
    }
  }
}

// Changing picture pixels changes window pixels only inside WindowArea, and scaling that area
// alone leaves the window as scaling the whole picture does.
TEST(FrameScaler, ScalingWhereThePictureChangedMatchesScalingItWhole) {
  std::mt19937 random(4);
  for (const PixelRect& place : {PixelRect{0, 0, 187, 139}, PixelRect{3, 0, 61, 45},
                                 PixelRect{0, 0, 32, 24}, PixelRect{0, 0, 80, 60}}) {
    Picture picture = RandomPicture(80, 60, 5);
    // The window ends where the place ends. The three columns left of the second place keep the
    // fill in both windows and so compare equal.
    const int width = place.right, height = place.bottom;
    for (const OutputFormat& format : {kXrgb, kRgb565}) {
      const FrameScaler scaler(80, 60, place);
      // Lives through all twelve changes and gets nothing but partial updates after the full
      // scaling, so an error left by one of them is still there to be seen later.
      Window running(width, height, format);
      scaler.Scale(picture.Source(), place, running.pixels);
      for (int change = 0; change < 12; ++change) {
        const int left = static_cast<int>(random() % 80), top = static_cast<int>(random() % 60);
        // One to twenty pixels a side before the cut at the picture's edge, and never empty, as
        // left is at most 79 and top at most 59.
        const PixelRect changed{left, top, std::min(80, left + 1 + static_cast<int>(random() % 20)),
                                std::min(60, top + 1 + static_cast<int>(random() % 20))};
        for (int y = changed.top; y < changed.bottom; ++y) {
          for (int x = changed.left; x < changed.right; ++x) picture.At(x, y) = random() & 0xFFFFFF;
        }
        const PixelRect area = scaler.WindowArea(changed);
        Window whole(width, height, format);
        scaler.Scale(picture.Source(), place, whole.pixels);
        // Kept to check WindowArea by itself: outside the area the old pixels must already equal
        // the full scaling. In PixelAt below, running.pixels supplies just the pitch and format.
        const std::vector<std::uint8_t> before = running.bytes;
        scaler.Scale(picture.Source(), area, running.pixels);
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            const bool inArea =
                x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            if (!inArea) {
              ASSERT_EQ(PixelAt(before, running.pixels, x, y), whole.At(x, y))
                  << "changed outside the area at " << x << "," << y;
            }
            ASSERT_EQ(running.At(x, y), whole.At(x, y)) << x << "," << y;
          }
        }
      }
    }
  }
}

// The vector loops against the plain ones, on every weight and at every length around their
// four-pixel steps.
TEST(ScaleKernels, TheVectorBlendsGiveThePlainBlendsPixels) {
  // The pixels are not masked here, so the blends have to agree in the top byte as well.
  std::mt19937 random(6);
  std::vector<std::uint32_t> upper(64), lower(64);
  for (std::uint32_t& p : upper) p = random();
  for (std::uint32_t& p : lower) p = random();
  for (int weight = 0; weight < 256; ++weight) {
    for (const int count : {0, 1, 3, 4, 5, 8, 63}) {
      // Filled with 7 and longer than the largest count, so a vector loop that wrote past its end
      // would differ from the plain result.
      std::vector<std::uint32_t> vector(64, 7), plain(64, 7);
      BlendRows(upper.data(), lower.data(), count, weight, vector.data());
      BlendRowsPlain(upper.data(), lower.data(), count, weight, plain.data());
      ASSERT_EQ(vector, plain) << "rows, weight " << weight << ", " << count << " pixels";

      std::vector<ColumnTap> taps;
      for (int i = 0; i < count; ++i) {
        // Positions stop at 62, so the next pixel is still within the 64 of upper. Weights vary
        // along the row: from weight 250 the second tap gets 287 % 256 = 31.
        taps.emplace_back(static_cast<int>(random() % 63), (weight + i * 37) % 256);
      }
      vector.assign(64, 7);
      plain.assign(64, 7);
      BlendColumns(upper.data(), taps.data(), count, vector.data());
      BlendColumnsPlain(upper.data(), taps.data(), count, plain.data());
      ASSERT_EQ(vector, plain) << "columns, weight " << weight << ", " << count << " pixels";
    }
  }
}

}  // namespace
}  // namespace corv::engine
