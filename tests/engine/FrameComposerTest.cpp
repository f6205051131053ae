// The frame composer: what it writes where, what it says changed, and what lies at the bottom of
// the frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/FrameComposer.h"

namespace corv::engine {

void PrintTo(const PixelRect& r, std::ostream* out);

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

using Picture = FrameComposer::Picture;
using Rects = std::vector<PixelRect>;

// A picture of one colour; `hole` clear pixels (the key) down its left column.
Picture Plain(int width, int height, std::uint32_t colour, int hole = 0) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, colour);
  constexpr std::uint32_t kKey = 0xFF00FF;
  for (int y = 0; y < hole; ++y) pixels[static_cast<std::size_t>(y) * width] = kKey;
  const PixelSource source{pixels.data(), width, height, width};
  return std::make_shared<const RunPicture>(hole ? RunPicture::Keyed(source, kKey)
                                                 : RunPicture::Opaque(source));
}

class FrameComposerTest : public ::testing::Test {
 protected:
  std::uint32_t At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] & 0xFFFFFF;
  }
  Rects Compose() { return composer_.Compose(target_); }
  // The tile rows of the whole frame.
  static Rects Whole() { return {{0, 0, kWidth, 16}, {0, 16, kWidth, 32}, {0, 32, kWidth, 48}}; }

  std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(kWidth * kHeight, 0x777777);
  const PixelTarget target_{pixels_.data(), kWidth, kHeight, kWidth};
  FrameComposer composer_{kWidth, kHeight};
  const Picture water_ = Plain(kWidth, kHeight, 0x102030);
  const Picture fish_ = Plain(8, 8, 0xFFAA00, 3);
};

TEST_F(FrameComposerTest, ComposesTheFirstFrameWholeAndThenOnlyWhereItChanged) {
  composer_.DrawSprite(1, water_, 0, 0);
  composer_.DrawSprite(2, fish_, 4, 4);
  EXPECT_EQ(Compose(), Whole());
  EXPECT_EQ(At(4, 4), 0x102030u) << "the fish's clear pixel shows the water";
  EXPECT_EQ(At(5, 4), 0xFFAA00u);
  EXPECT_EQ(At(40, 40), 0x102030u);

  composer_.DrawSprite(1, water_, 0, 0);
  composer_.DrawSprite(2, fish_, 4, 4);
  EXPECT_EQ(Compose(), Rects{});

  pixels_[40 * kWidth + 40] = 0;  // a pixel no draw changes is left as it stands
  composer_.DrawSprite(1, water_, 0, 0);
  composer_.DrawSprite(2, fish_, 20, 36);
  EXPECT_EQ(Compose(), (Rects{{0, 0, 16, 16}, {16, 32, 32, 48}}));
  EXPECT_EQ(At(5, 4), 0x102030u) << "where the fish was";
  EXPECT_EQ(At(21, 36), 0xFFAA00u);
  EXPECT_EQ(At(40, 40), 0u);
}

TEST_F(FrameComposerTest, AForgottenFrameIsComposedWhole) {
  composer_.Clear(0x0000FF);
  Compose();
  composer_.Clear(0x0000FF);
  composer_.Forget();
  EXPECT_EQ(Compose(), Whole());
}

TEST_F(FrameComposerTest, DroppedDrawsAreNeverShown) {
  composer_.Clear(0x0000FF);
  Compose();
  composer_.Clear(0x00FF00);
  composer_.DropDraws();
  composer_.Clear(0x0000FF);
  EXPECT_EQ(Compose(), Rects{});
  EXPECT_EQ(At(0, 0), 0x0000FFu);
}

// Drawn before the clear, a draw that was kept would leave the frame without an opaque base, and
// so composed whole.
TEST_F(FrameComposerTest, DrawsWhollyOffTheFrameAreLeftOut) {
  composer_.Clear(0);
  Compose();
  composer_.DrawSprite(2, fish_, kWidth, 0);
  composer_.DrawText(fish_, -8, 0);
  composer_.DrawSprite(3, nullptr, 0, 0);
  composer_.Clear(0);
  EXPECT_EQ(Compose(), Rects{});
}

TEST_F(FrameComposerTest, TheBaseIsTheDrawUnderEverythingWhenItCoversTheFrame) {
  EXPECT_EQ(composer_.Base(), nullptr) << "nothing composed yet";
  composer_.DrawSprite(1, water_, 0, 0);
  composer_.DrawSprite(2, fish_, 4, 4);
  Compose();
  ASSERT_NE(composer_.Base(), nullptr);
  EXPECT_EQ(composer_.Base()->what, Drawn(water_));

  composer_.Clear(0x000000);
  Compose();
  ASSERT_NE(composer_.Base(), nullptr);
  EXPECT_EQ(composer_.Base()->what, Drawn(Fill{0}));

  composer_.DrawSprite(1, water_, 0, 1);  // leaves the top row uncovered
  Compose();
  EXPECT_EQ(composer_.Base(), nullptr);
}

}  // namespace
}  // namespace corv::engine
