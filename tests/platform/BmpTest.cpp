/*
 * Writes small bitmaps in memory with BmpWriter, decodes them with DecodeBmp and compares single
 * pixels as 0xAARRGGBB values. Pattern supplies the expected colours both to the writer and to
 * ExpectPattern, so writer and reader are held to the same formula. The last test takes the same
 * bytes through a real file and ReadBmpFile.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BmpSamples.h"
#include "TempFolder.h"
#include "platform/Bmp.h"

namespace corv::platform {
namespace {

using testing::BmpWriter;

// A pattern whose every pixel differs from its neighbours, so a swapped row, column or
// channel shows.
std::uint32_t Pattern(int x, int y) {
  // Each channel has to stay below 256 or it spills into the next one, so x may go up to 6 and y
  // up to 5. Pixel (5, 3) is red 200, green 150, blue 44.
  return 0xFF000000u | static_cast<std::uint32_t>(x * 40) << 16 |
         static_cast<std::uint32_t>(y * 50) << 8 | static_cast<std::uint32_t>(x * 7 + y * 3);
}

void ExpectPattern(const std::optional<Picture>& picture, int width, int height) {
  // A failed ASSERT leaves only this helper, not the test that called it; it keeps At from being
  // called on no picture or outside its sides.
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, width);
  ASSERT_EQ(picture->height, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      EXPECT_EQ(picture->At(x, y), Pattern(x, y)) << x << "," << y;
    }
  }
}

TEST(Bmp, TrueColourPicturesBottomUpAndTopDown) {
  // Widths 5 and 6 make the 24-bit rows need padding.
  for (int width : {5, 6}) {
    for (bool topDown : {false, true}) {
      ExpectPattern(DecodeBmp(BmpWriter::Write(width, 4, 24, Pattern, {}, topDown)), width, 4);
      ExpectPattern(DecodeBmp(BmpWriter::Write(width, 4, 32, Pattern, {}, topDown)), width, 4);
    }
  }
}

TEST(Bmp, ThirtyTwoBitPicturesKeepTheirAlpha) {
  // The alpha byte is 0x80 instead of Pattern's 0xFF, so a decoder that forces pixels opaque fails
  // here.
  auto halfSeen = [](int x, int y) { return (Pattern(x, y) & 0xFFFFFF) | 0x80000000u; };
  const std::optional<Picture> picture = DecodeBmp(BmpWriter::Write(3, 2, 32, halfSeen));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->At(2, 1), halfSeen(2, 1));
}

TEST(Bmp, PalettisedPictureThroughItsPalette) {
  std::vector<std::uint32_t> palette(256);
  // Entries are 0x00RRGGBB without alpha: entry 100 is 0x649B2C. The decoder has to add the opaque
  // alpha, hence the 0xFF000000 in the comparison below.
  for (std::uint32_t i = 0; i < 256; ++i) palette[i] = i << 16 | (255 - i) << 8 | (i * 3 & 0xFF);
  auto index = [](int x, int y) { return static_cast<std::uint32_t>((x * 31 + y * 17) % 256); };
  const std::optional<Picture> picture = DecodeBmp(BmpWriter::Write(153, 115, 8, index, palette));
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 153);
  ASSERT_EQ(picture->height, 115);
  // The corners and one inner pixel have the indexes 0, 104, 146, 250 and 45, all different, so a
  // flipped or mirrored picture cannot pass.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{152, 0}, std::pair{0, 114}, std::pair{152, 114},
                      std::pair{77, 58}}) {
    EXPECT_EQ(picture->At(x, y), 0xFF000000u | palette[index(x, y)]) << x << "," << y;
  }
}

TEST(Bmp, AnIndexPastAShortPaletteIsBlack) {
  const std::vector<std::uint32_t> palette = {0xFF0000, 0x00FF00};
  auto index = [](int x, int) { return static_cast<std::uint32_t>(x); };
  const std::optional<Picture> picture = DecodeBmp(BmpWriter::Write(3, 1, 8, index, palette));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->At(0, 0), 0xFFFF0000u);
  EXPECT_EQ(picture->At(1, 0), 0xFF00FF00u);
  EXPECT_EQ(picture->At(2, 0), 0xFF000000u);
}

TEST(Bmp, DamagedOrUnsupportedFilesGiveNothing) {
  const std::vector<std::uint8_t> good = BmpWriter::Write(4, 4, 24, Pattern);
  auto changed = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  // Rows of 4 pixels take 12 bytes and need no padding, so the missing byte belongs to a pixel.
  const std::vector<std::uint8_t> truncated(good.begin(), good.end() - 1);
  const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 30);
  // Header fields are little-endian: byte 25 is the top byte of the height, so 0x40 there turns 4
  // rows into 0x40000004.
  const std::vector<std::vector<std::uint8_t>> bad = {
      {},
      headerOnly,
      truncated,
      changed(0, 'X'),    // not a bitmap
      changed(28, 16),    // 16 bits per pixel
      changed(30, 1),     // run-length compressed
      changed(18, 0),     // no width
      changed(25, 0x40),  // height past any picture of the program
      changed(10, 0xF0),  // pixels past the end
      changed(14, 0xF0),  // header longer than the file
  };
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_FALSE(DecodeBmp(bad[i]).has_value()) << "case " << i;
  }
}

TEST(Bmp, ReadsAFileAndGivesNothingForAMissingOne) {
  testing::TempFolder folder;
  const std::vector<std::uint8_t> bytes = BmpWriter::Write(2, 3, 24, Pattern);
  folder.Write("a.bmp", std::string(bytes.begin(), bytes.end()));
  ExpectPattern(ReadBmpFile(folder / "a.bmp"), 2, 3);
  EXPECT_FALSE(ReadBmpFile(folder / "missing.bmp").has_value());
}

}  // namespace
}  // namespace corv::platform
