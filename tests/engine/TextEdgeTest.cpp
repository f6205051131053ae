#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/TextEdge.h"

namespace corv::engine {
namespace {

constexpr std::uint32_t kFull = 0xFF000000u;

std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }
std::uint32_t RgbOf(std::uint32_t pixel) { return pixel & 0xFFFFFF; }

// Glyph coverage `width` x `height` with the given pixels fully covered; the colour channels
// hold noise, which must not be read.
struct Coverage {
  int width, height, pitch;
  std::vector<std::uint32_t> pixels;
  Coverage(int w, int h, int p) : width(w), height(h), pitch(p), pixels(p * h, 0x00ABCDEFu) {}
  void Cover(int x, int y, std::uint32_t alpha = 0xFF) {
    pixels[y * pitch + x] = alpha << 24 | 0x123456u;
  }
  EdgedText Edged(Colour colour, int size) const {
    return WithTextEdge(pixels.data(), width, height, pitch, colour, size);
  }
};

std::uint32_t At(const EdgedText& text, int x, int y) { return text.pixels[y * text.width + x]; }

TEST(TextEdge, GlyphsKeepTheirPlaceAndColourAndTheEdgeFallsBelowAndRightOnly) {
  Coverage glyphs(6, 5, 8);  // rows are 8 pixels apart; the last two of each row are padding
  glyphs.Cover(2, 1);
  glyphs.Cover(3, 1);
  glyphs.Cover(2, 2);
  glyphs.pixels[1 * 8 + 6] = kFull;  // padding beyond the width: no glyph
  const EdgedText text = glyphs.Edged(Rgb(255, 255, 0), 14);
  const int reach = TextEdgeReach(14);
  ASSERT_EQ(text.width, 6 + reach);
  ASSERT_EQ(text.height, 5 + reach);
  ASSERT_EQ(text.pixels.size(), static_cast<std::size_t>(text.width * text.height));

  EXPECT_EQ(At(text, 2, 1), kFull | 0xFFFF00u) << "yellow, the colour given as red + 256 green";
  EXPECT_EQ(At(text, 3, 1), kFull | 0xFFFF00u);
  EXPECT_EQ(At(text, 2, 2), kFull | 0xFFFF00u);
  for (const auto& [x, y] : {std::pair{3, 2}, {2, 3}, {4, 2}, {3, 3}}) {
    EXPECT_GT(AlphaOf(At(text, x, y)), 100u) << x << "," << y;
    EXPECT_EQ(RgbOf(At(text, x, y)), 0u) << "a light text's edge is black at " << x << "," << y;
  }
  for (int y = 0; y < text.height; ++y) {
    for (int x = 0; x < text.width; ++x) {
      const bool aboveOrLeft = y < 1 || x < 2;
      const bool beyondReach = x > 3 + reach || y > 2 + reach;
      if (aboveOrLeft || beyondReach) {
        EXPECT_EQ(At(text, x, y), 0u) << "clear at " << x << "," << y;
      }
    }
  }
}

TEST(TextEdge, ADarkTextGetsAPaleEdge) {
  for (const Colour dark : {Rgb(0, 0, 0), Rgb(0, 0, 255)}) {
    Coverage glyphs(3, 3, 3);
    glyphs.Cover(0, 0);
    const EdgedText text = glyphs.Edged(dark, 13);
    EXPECT_EQ(RgbOf(At(text, 0, 0)),
              static_cast<std::uint32_t>((dark & 0xFF) << 16 | (dark >> 16 & 0xFF)));
    const std::uint32_t edge = At(text, 1, 1);
    EXPECT_GT(AlphaOf(edge), 100u) << dark;
    EXPECT_EQ(RgbOf(edge), 0xFFFFFFu) << dark;
  }
}

// Where the glyph is only partly covered, the edge shows through the rest: the pixel is more
// opaque than the glyph alone and its colour lies between the text's and the edge's.
TEST(TextEdge, APartlyCoveredGlyphPixelLiesOverTheEdge) {
  Coverage glyphs(3, 3, 3);
  glyphs.Cover(0, 0);
  glyphs.Cover(1, 1, 0x80);
  const EdgedText text = glyphs.Edged(Rgb(255, 255, 255), 14);
  const std::uint32_t mixed = At(text, 1, 1);
  EXPECT_GT(AlphaOf(mixed), 0x80u);
  EXPECT_LT(RgbOf(mixed) & 0xFF, 0xFFu);
  EXPECT_GT(RgbOf(mixed) & 0xFF, 0u);
}

// The edge stays thin: at the sizes the display draws it adds a pixel or two, and never more
// than a few however large a message is made.
TEST(TextEdge, TheEdgeIsAPixelOrTwoAtTheDisplaysSizes) {
  for (int size = 1; size <= 46; ++size) {
    EXPECT_GE(TextEdgeReach(size), 1) << size;
    EXPECT_LE(TextEdgeReach(size), 2) << size;
  }
  EXPECT_LE(TextEdgeReach(400), 4);
  EXPECT_LE(TextEdgeReach(13), TextEdgeReach(46));
}

TEST(TextEdge, NoGlyphsGiveAClearPicture) {
  const Coverage glyphs(4, 2, 4);
  const EdgedText text = glyphs.Edged(Rgb(255, 255, 0), 20);
  for (const std::uint32_t pixel : text.pixels) EXPECT_EQ(pixel, 0u);
}

}  // namespace
}  // namespace corv::engine
