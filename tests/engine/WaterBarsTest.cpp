// What the bars beside the frame show, and where.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/WaterBars.h"

namespace corv::engine {

// Declared outside the unnamed namespace, beside PixelRect, so that GoogleTest finds it by
// argument-dependent lookup and failed comparisons print readable rectangles.
void PrintTo(const PixelRect& r, std::ostream* out);

namespace {

// A water picture the frame's size: bright on the left half, dark on the right.
DrawRecord HalfBrightWater(int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels[static_cast<std::size_t>(y) * width + x] = x < width / 2 ? 0xC0E0F0 : 0x102030;
    }
  }
  auto picture =
      std::make_shared<const RunPicture>(RunPicture::Opaque({pixels.data(), width, height, width}));
  return {1, picture, {0, 0, width, height}, true};
}

// Sums the three colour channels and ignores the top byte, giving 0 to 765; 0x808080 gives 3 * 128
// = 384.
int Light(std::uint32_t pixel) {
  return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
}

TEST(WaterBars, AClearShowsItsColourDarkenedAndBlackStaysBlack) {
  const BarsPicture black = MakeBarsPicture({1, Fill{0}, {0, 0, 800, 600}, true}, 800, 600);
  // A clear has one colour throughout, so a single pixel stands for the whole picture.
  EXPECT_EQ(black.pixels, std::vector<std::uint32_t>{0u});
  const BarsPicture grey = MakeBarsPicture({1, Fill{0x808080}, {0, 0, 800, 600}, true}, 800, 600);
  ASSERT_EQ(grey.pixels.size(), 1u);
  EXPECT_LT(Light(grey.pixels[0]), Light(0x808080));
  EXPECT_GT(Light(grey.pixels[0]), 0);
}

TEST(WaterBars, TheWaterIsShrunkBlurredAndDarkened) {
  const BarsPicture bars = MakeBarsPicture(HalfBrightWater(800, 600), 800, 600);
  ASSERT_EQ(bars.width, 100);
  ASSERT_EQ(bars.height, 75);
  // Reads along row 37, the middle of the 75 rows, so x alone decides which side of the water is
  // sampled.
  const auto at = [&bars](int x) {
    return bars.pixels[static_cast<std::size_t>(37 * bars.width + x)];
  };
  EXPECT_LT(Light(at(0)), Light(0xC0E0F0)) << "darkened";
  EXPECT_GT(Light(at(0)), Light(at(99))) << "the bright side stays brighter";
  // Across the edge the light falls off gradually, not in one step.
  int steps = 0;
  // Counts the places where neighbouring pixels differ in light; an unblurred edge would give only
  // 1.
  for (int x = 1; x < bars.width; ++x) steps += Light(at(x)) != Light(at(x - 1)) ? 1 : 0;
  EXPECT_GE(steps, 6);
  // The light may never rise from left to right, so the blur must not ripple or overshoot at the
  // edge.
  for (int x = 1; x < bars.width; ++x) EXPECT_LE(Light(at(x)), Light(at(x - 1))) << x;
}

TEST(WaterBars, ThePictureCoversTheWindowAndTheBarsAreWhatTheFrameLeaves) {
  struct Case {
    int width, height;
    PixelRect cover;
    std::vector<PixelRect> bars;
  };
  // Rectangles are left, top, right, bottom. At 1920x1080 the frame fits at scale 1.8, 1440 wide,
  // leaving 240 on each side, while the cover needs scale 2.4, 1440 high, and overhangs by 180
  // above and below. At 1000x1000 the cover is 1333.3 wide, and its overhang of 166.7 on each side
  // becomes 167, so no gap opens at the window's edge.
  const Case cases[] = {
      {1920, 1080, {0, -180, 1920, 1260}, {{0, 0, 240, 1080}, {1680, 0, 1920, 1080}}},
      {800, 600, {0, 0, 800, 600}, {}},
      {1000, 1000, {-167, 0, 1167, 1000}, {{0, 0, 1000, 125}, {0, 875, 1000, 1000}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoverPlace(c.width, c.height, 800, 600), c.cover) << c.width << "x" << c.height;
    EXPECT_EQ(BarsAround(c.width, c.height, FitFrame(c.width, c.height, 800, 600)), c.bars)
        << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace corv::engine
