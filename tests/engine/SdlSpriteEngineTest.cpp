/*
 * Drives the sprite engine through its public calls and judges it by the pixels that reach the
 * screen. Most tests share a fixture in which the engine draws into an in-memory surface, with a
 * clock and a pointer the test sets by hand. The usual path is to create a sprite, load its
 * pictures, place it, draw it over a clear, flip, and only then read pixels back. A second fixture
 * builds on it and counts text pixels, as exact glyph shapes depend on the font. The last tests
 * open a window with the real clock and pointer; EngineProbe supplies counts that pixels cannot
 * show.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "EngineProbe.h"
#include "FakeClocks.h"
#include "MediaFiles.h"
#include "SdlMemoryCeiling.h"
#include "engine/SdlSpriteEngine.h"

namespace corv::engine {
namespace {

using testing::Rgba;
using testing::TempFolder;

constexpr Rgba kMagenta{255, 0, 255};
constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kYellow{255, 255, 0};

struct Pixel {
  // Ints and not bytes: a Uint8 would be printed as a character in a failure message.
  int r, g, b;
  friend bool operator==(const Pixel&, const Pixel&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << "," << p.g << "," << p.b << ")";
  }
};

// The engine drawing into an in-memory screen; the tests read back the real pixels.
class SdlSpriteEngineTest : public ::testing::Test {
 protected:
  // A screen of the frame's own size, so that a frame pixel and a screen pixel have the same
  // coordinates unless a test opens another screen.
  void SetUp() override { Open(800, 600); }

  // Starts over with a new screen and a new engine, so sprites made before the call are gone. The
  // frame stays 800 x 600 whatever the screen's size; only the scaling into the screen changes.
  void Open(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGB888) {
    screen_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
    ASSERT_NE(screen_, nullptr);
    // The engine gets a function and not a point, so a test can move the pointer later by
    // assigning mouse_.
    engine_ = std::make_unique<SdlSpriteEngine>(clock_, screen_.get(), [this] { return mouse_; });
    ASSERT_TRUE(engine_->OpenDisplay(800, 600, 32, ""));
  }

  Pixel At(int x, int y) const {
    // Rows are pitch bytes apart, which can be more than the width times the pixel size.
    const auto* row = static_cast<const Uint8*>(screen_->pixels) + y * screen_->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * screen_->format->BytesPerPixel, screen_->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    // GetRGB widens 5- and 6-bit channels to the full range, 31 becoming 255, so pure colours
    // compare equal on 16-bit screens too.
    SDL_GetRGB(value, screen_->format, &r, &g, &b);
    return {r, g, b};
  }

  // Draws one frame of just this sprite over a clear of `background` and shows it.
  void ShowOnly(int sprite, Colour background = Rgb(0, 0, 255)) {
    // The clear comes first so that the sprite's see-through pixels show a known colour and not
    // the frame before.
    engine_->ClearScreen(background);
    engine_->DrawSprite(sprite);
    engine_->FlipScreen();
  }

  // Returns a sprite ready to draw: picture loaded as frame 1, the first number, then chosen and
  // placed. A file that fails to load still gives a sprite, which some tests rely on.
  int SpriteWith(const std::string& file, int key, int x = 10, int y = 10) {
    const int sprite = engine_->CreateSprite();
    engine_->LoadSpriteFrame(sprite, 1, file, key);
    engine_->SetSpriteFrame(sprite, 1);
    engine_->SetSpriteX(sprite, x);
    engine_->SetSpriteY(sprite, y);
    return sprite;
  }

  // A 4 x 4 picture: magenta border (its top-left colour), red 2 x 2 middle.
  std::string FramedRed(const std::string& name = "framed.bmp") {
    const std::string file = folder_.File(name);
    // With the sprite at its default place 10,10 the red covers 11 to 12 in both directions and
    // the border lies at 10 and 13.
    testing::WriteBmp24(file, 4, 4, [](int x, int y) {
      return (x == 1 || x == 2) && (y == 1 || y == 2) ? kRed : kMagenta;
    });
    return file;
  }

  std::string Plain(const std::string& name, int width, int height, Rgba colour) {
    const std::string file = folder_.File(name);
    testing::WriteBmp24(file, width, height, [colour](int, int) { return colour; });
    return file;
  }

  TempFolder folder_;
  testing::FakeTickClock clock_;
  FramePoint mouse_{-1, -1};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen_{nullptr, SDL_FreeSurface};
  // Declared last and so destroyed first: the engine holds the screen's pointer and refers to the
  // clock and, through its function, to mouse_.
  std::unique_ptr<SdlSpriteEngine> engine_;
};

const Pixel kBlueSeen{0, 0, 255};
const Pixel kRedSeen{255, 0, 0};
const Pixel kMagentaSeen{255, 0, 255};

TEST_F(SdlSpriteEngineTest, KeyMinusOneMakesTheTopLeftColourTransparent) {
  const int sprite = SpriteWith(FramedRed(), kKeyTransparent);
  ShowOnly(sprite);
  EXPECT_EQ(At(10, 10), kBlueSeen);
  EXPECT_EQ(At(13, 13), kBlueSeen);
  EXPECT_EQ(At(11, 11), kRedSeen);
  EXPECT_EQ(At(12, 12), kRedSeen);
  // 10 + 4 = 14 is the first pixel past the picture, so this one shows the clear itself.
  EXPECT_EQ(At(14, 14), kBlueSeen);
}

TEST_F(SdlSpriteEngineTest, KeyMinusTwoIsOpaque) {
  const int sprite = SpriteWith(FramedRed(), kKeyOpaque);
  ShowOnly(sprite);
  // The same border pixels as with the transparent key; here the top-left colour is painted like
  // any other.
  EXPECT_EQ(At(10, 10), kMagentaSeen);
  EXPECT_EQ(At(13, 13), kMagentaSeen);
  EXPECT_EQ(At(11, 11), kRedSeen);
}

TEST_F(SdlSpriteEngineTest, PathsTakeBackslashesAsFolderSeparators) {
  std::filesystem::create_directories(folder_.Path() / "fish");
  FramedRed("fish/1Angel1.bmp");
  // The literal holds one backslash. In a POSIX file name that is an ordinary character, so the
  // file is found only if the engine turns it into a slash.
  const int sprite = SpriteWith(folder_.Path().string() + "/fish\\1Angel1.bmp", kKeyTransparent);
  ShowOnly(sprite);
  EXPECT_EQ(At(11, 11), kRedSeen);
}

TEST_F(SdlSpriteEngineTest, PathsFindFilesWhoseLetterCaseDiffers) {
  std::filesystem::create_directories(folder_.Path() / "fish");
  FramedRed("fish/1angel1.bmp");
  // Folder, name and extension each differ in case from what was written, so every part of the
  // path has to be matched that way.
  const int sprite = SpriteWith(folder_.Path().string() + "/Fish\\1Angel1.BMP", kKeyTransparent);
  ShowOnly(sprite);
  EXPECT_EQ(At(11, 11), kRedSeen);
}

TEST_F(SdlSpriteEngineTest, AnAlphaPictureKeepsItsAlpha) {
  const std::string file = folder_.File("alpha.bmp");
  // Clear white, half red, solid green.
  testing::WriteBmp32(file, 3, 1, [](int x, int) {
    // The top-left pixel is white with alpha 0, so the test also shows that the key leaves the
    // other pixels' alpha alone.
    return x == 0 ? Rgba{255, 255, 255, 0} : x == 1 ? Rgba{255, 0, 0, 128} : Rgba{0, 255, 0, 255};
  });
  const int sprite = SpriteWith(file, kKeyTransparent);
  ShowOnly(sprite);
  EXPECT_EQ(At(10, 10), kBlueSeen);
  const Pixel half = At(11, 10);
  // Alpha 128 of 255 over blue leaves 128 red and 127 blue; the margin of 2 allows for the blend's
  // rounding.
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(half.g, 0);
  EXPECT_NEAR(half.b, 127, 2);
  EXPECT_EQ(At(12, 10), (Pixel{0, 255, 0}));
}

TEST_F(SdlSpriteEngineTest, TheFrameIsScaledIntoTheScreenWithBarsWhereTheRatioDiffers) {
  // The height allows a scale of 1, so the 800 columns stay 800 and (1000 - 800) / 2 = 100 remain
  // on each side: the frame fills columns 100 to 899.
  Open(1000, 600);
  engine_->ClearScreen(Rgb(255, 255, 255));
  engine_->FlipScreen();
  EXPECT_EQ(At(100, 300), (Pixel{255, 255, 255}));
  EXPECT_EQ(At(899, 300), (Pixel{255, 255, 255}));
  EXPECT_NE(At(99, 300), (Pixel{255, 255, 255}));
  EXPECT_NE(At(900, 300), (Pixel{255, 255, 255}));
}

// Beside the frame the bars show its water, darkened, and never a sprite; a frame cleared
// black (the black water) has black bars.
TEST_F(SdlSpriteEngineTest, TheBarsShowTheWaterDarkenedAndBlackStaysBlack) {
  Open(1000, 600);
  engine_->ClearScreen(0);
  engine_->FlipScreen();
  EXPECT_EQ(At(50, 300), (Pixel{0, 0, 0}));
  EXPECT_EQ(At(950, 10), (Pixel{0, 0, 0}));

  const Rgba sea{40, 120, 200};
  const int water = SpriteWith(Plain("water.bmp", 800, 600, sea), kKeyOpaque, 0, 0);
  // The fish touches the frame's left edge in rows 300 to 329. Bars made from the finished frame
  // would pick up its red there.
  const int fish = SpriteWith(Plain("fish.bmp", 30, 30, kRed), kKeyOpaque, 0, 300);
  engine_->DrawSprite(water);
  engine_->DrawSprite(fish);
  engine_->FlipScreen();
  EXPECT_EQ(At(500, 100), (Pixel{40, 120, 200}));
  // Frame pixel 10,310, shifted right by the bar of 100.
  EXPECT_EQ(At(110, 310), kRedSeen);
  const Pixel bar = At(0, 0);
  EXPECT_GT(bar.r, 0);
  EXPECT_LT(bar.r, sea.r);
  EXPECT_LT(bar.g, sea.g);
  EXPECT_LT(bar.b, sea.b);
  // Darkening keeps the order of the channels, and red above 0 shows that the bar is not simply
  // black.
  EXPECT_GT(bar.b, bar.g) << "the water's hue";
  // All rows are read, as a trace of the fish would appear only beside it; the columns are the
  // outer and inner edges of both bars and one between.
  for (int y = 0; y < 600; ++y) {
    for (const int x : {0, 60, 99, 900, 999}) ASSERT_EQ(At(x, y), bar) << x << "," << y;
  }
}

TEST_F(SdlSpriteEngineTest, OnASixteenBitScreenTheFrameShowsInItsFormat) {
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_RGB555}) {
    // A new engine for each format, so the sprite has to be loaded again inside the loop.
    Open(800, 600, format);
    const int sprite = SpriteWith(FramedRed(), kKeyTransparent);
    ShowOnly(sprite, Rgb(0, 0, 255));
    EXPECT_EQ(At(10, 10), kBlueSeen) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(At(11, 11), kRedSeen) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(At(799, 599), kBlueSeen) << SDL_GetPixelFormatName(format);
  }
}

TEST_F(SdlSpriteEngineTest, ClearScreenTakesRedPlus256GreenPlus65536Blue) {
  // Red is the lowest byte: 0x56 red, 0x34 green, 0x12 blue.
  engine_->ClearScreen(0x123456);
  engine_->FlipScreen();
  EXPECT_EQ(At(0, 0), (Pixel{0x56, 0x34, 0x12}));
  EXPECT_EQ(At(799, 599), (Pixel{0x56, 0x34, 0x12}));
}

TEST_F(SdlSpriteEngineTest, FramesAdvanceWhenTheirPeriodHasPassedAndWrapAfterTheLast) {
  const int sprite = engine_->CreateSprite();
  engine_->LoadSpriteFrame(sprite, 1, Plain("f1.bmp", 2, 2, kRed), kKeyOpaque);
  engine_->LoadSpriteFrame(sprite, 2, Plain("f2.bmp", 2, 2, kGreen), kKeyOpaque);
  engine_->LoadSpriteFrame(sprite, 3, Plain("f3.bmp", 2, 2, kYellow), kKeyOpaque);
  engine_->SetSpriteFrame(sprite, 1);
  engine_->SetSpriteRate(sprite, 150);
  // The sprite was never placed, so it stands at 0,0, where the pixel is read.
  const auto shown = [&] {
    ShowOnly(sprite);
    return At(0, 0);
  };
  EXPECT_EQ(shown(), kRedSeen);
  // One tick short of the period of 150 the frame is not due; at exactly 150 it is.
  clock_.now += 149;
  EXPECT_FALSE(engine_->FrameDue(sprite));
  clock_.now += 1;
  EXPECT_TRUE(engine_->FrameDue(sprite));
  engine_->NextFrame(sprite);
  // NextFrame starts the period anew, so the frame is no longer due although the clock has not
  // moved.
  EXPECT_FALSE(engine_->FrameDue(sprite));
  EXPECT_EQ(shown(), (Pixel{0, 255, 0}));
  // NextFrame steps whether or not the frame is due; the caller has to ask FrameDue itself.
  engine_->NextFrame(sprite);
  EXPECT_EQ(shown(), (Pixel{255, 255, 0}));
  engine_->NextFrame(sprite);
  EXPECT_EQ(shown(), kRedSeen);
  clock_.now += 1000;
  EXPECT_TRUE(engine_->FrameDue(sprite));
  // Choosing a frame also restarts the period, even when it is the one already showing.
  engine_->SetSpriteFrame(sprite, 1);
  EXPECT_FALSE(engine_->FrameDue(sprite));
}

TEST_F(SdlSpriteEngineTest, FrameDueCountsAcrossTheTickCountWrap) {
  clock_.now = 0xFFFFFFF0u;
  const int sprite = SpriteWith(Plain("p.bmp", 2, 2, kRed), kKeyOpaque);
  engine_->SetSpriteRate(sprite, 100);
  // The 32-bit count wraps: 0xFFFFFFF0 + 99 is 0x53. The unsigned difference of the two is still
  // 99, one short of the period.
  clock_.now += 99;
  EXPECT_FALSE(engine_->FrameDue(sprite));
  clock_.now += 1;
  EXPECT_TRUE(engine_->FrameDue(sprite));
}

TEST_F(SdlSpriteEngineTest, MovesRightWithPositiveXAndUpWithPositiveY) {
  const int sprite = SpriteWith(Plain("p.bmp", 2, 2, kRed), kKeyOpaque, 100, 100);
  engine_->MoveSpriteX(sprite, 5);
  // Frame rows count downwards while a positive step goes up, so the step is subtracted: 100 - 7 =
  // 93, and then 93 + 10 = 103.
  engine_->MoveSpriteY(sprite, 7);
  EXPECT_EQ(engine_->GetSpriteX(sprite), 105);
  EXPECT_EQ(engine_->GetSpriteY(sprite), 93);
  engine_->MoveSpriteY(sprite, -10);
  EXPECT_EQ(engine_->GetSpriteY(sprite), 103);
  ShowOnly(sprite);
  EXPECT_EQ(At(105, 103), kRedSeen);
  EXPECT_EQ(At(105, 102), kBlueSeen);
}

TEST_F(SdlSpriteEngineTest, FarMovesStopAtTheEdgesOfTheNumberRange) {
  const int sprite = SpriteWith(Plain("p.bmp", 2, 2, kRed), kKeyOpaque, 2147483600, -2147483600);
  // 2147483600 + 1000 would pass the largest int by 953, so the place stops at 2147483647. The y
  // place stops at the smallest int in the same way.
  engine_->MoveSpriteX(sprite, 1000);
  engine_->MoveSpriteY(sprite, 1000);
  EXPECT_EQ(engine_->GetSpriteX(sprite), 2147483647);
  EXPECT_EQ(engine_->GetSpriteY(sprite), -2147483647 - 1);
  // The smallest int minus itself is 0. Negating the step first would overflow, since its positive
  // counterpart does not fit an int.
  engine_->MoveSpriteY(sprite, -2147483647 - 1);
  EXPECT_EQ(engine_->GetSpriteY(sprite), 0);
  mouse_ = {2147483647, 0};
  // The sprite is 2 wide at the largest x, so its right edge does not fit an int, and the hit test
  // must still come out right.
  EXPECT_TRUE(engine_->SpriteHit(sprite));
  ShowOnly(sprite);
  EXPECT_EQ(At(0, 0), kBlueSeen);
}

TEST_F(SdlSpriteEngineTest, ASpritePartlyOffTheFrameShowsItsVisiblePart) {
  // Of the 20 x 20 picture only columns 0 to 9 and rows 590 to 599 fall within the frame.
  const int sprite = SpriteWith(Plain("p.bmp", 20, 20, kRed), kKeyOpaque, -10, 590);
  ShowOnly(sprite);
  EXPECT_EQ(At(0, 599), kRedSeen);
  EXPECT_EQ(At(9, 590), kRedSeen);
  EXPECT_EQ(At(10, 590), kBlueSeen);
}

TEST_F(SdlSpriteEngineTest, HitTestsTheCurrentFramesRectangle) {
  const int sprite = engine_->CreateSprite();
  // The key is the top-left colour, which here is the whole picture: nothing of it would show, yet
  // it is hit. The hit test goes by the rectangle, not by visible pixels.
  engine_->LoadSpriteFrame(sprite, 1, Plain("wide.bmp", 10, 5, kRed), kKeyTransparent);
  engine_->LoadSpriteFrame(sprite, 2, Plain("small.bmp", 2, 2, kRed), kKeyTransparent);
  engine_->SetSpriteFrame(sprite, 1);
  engine_->SetSpriteX(sprite, 20);
  engine_->SetSpriteY(sprite, 30);
  struct Case {
    int x, y;
    bool hit;
  };
  // Left and top edges belong to the rectangle, right and bottom do not: at 20,30 with size 10 x 5
  // it covers x 20 to 29 and y 30 to 34.
  const std::vector<Case> cases = {{20, 30, true},  {29, 34, true},  {25, 32, true},
                                   {30, 30, false}, {20, 35, false}, {19, 30, false},
                                   {20, 29, false}, {-1, -1, false}};
  for (const Case& c : cases) {
    mouse_ = {c.x, c.y};
    EXPECT_EQ(engine_->SpriteHit(sprite), c.hit) << c.x << "," << c.y;
  }
  // The second frame is 2 x 2, so at the same place only 20 to 21 and 30 to 31 are left to hit.
  engine_->NextFrame(sprite);
  mouse_ = {25, 32};
  EXPECT_FALSE(engine_->SpriteHit(sprite));
  mouse_ = {21, 31};
  EXPECT_TRUE(engine_->SpriteHit(sprite));
}

TEST_F(SdlSpriteEngineTest, AMissingOrDamagedPictureIsAnEmptyFrameNeverHit) {
  const std::string damaged = folder_.File("damaged.bmp");
  testing::WriteTruncatedBmp(damaged);
  const std::string notBmp = folder_.File("text.bmp");
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // load.
  std::ofstream(notBmp) << "not a picture";
  for (const std::string& file : {folder_.File("missing.bmp"), damaged, notBmp}) {
    const int sprite = SpriteWith(file, kKeyTransparent, 0, 0);
    ShowOnly(sprite);
    EXPECT_EQ(At(0, 0), kBlueSeen) << file;
    // The pointer is exactly on the sprite's place, so only the empty frame can keep it from being
    // hit.
    mouse_ = {0, 0};
    EXPECT_FALSE(engine_->SpriteHit(sprite)) << file;
  }
}

// Files the surroundings can give in place of a picture load as a damaged one does, without a
// wait and without asking for more memory than the file holds.
TEST_F(SdlSpriteEngineTest, APictureThatCannotBeTrustedIsAnEmptyFrame) {
  struct Case {
    std::string name;
    std::function<void(const std::string&)> make;
  };
  // The pixel bytes of a full 800 x 600 picture with 24 bits: 1,440,000.
  constexpr std::size_t kWaterBody = 800 * 600 * 3;
  // The first three promise gigabytes with only that body behind them: 60000 x 60000 x 3 is 10.8
  // billion bytes. A negative height is BMP's way of storing rows top down. wide.bmp holds all its
  // data, 16385 * 3 = 49155 bytes plus one to pad the row to a multiple of 4, so its width alone
  // is what gets it turned away.
  const std::vector<Case> cases = {
      {"huge.bmp", [](auto& f) { testing::WriteBmpClaiming(f, 60000, 60000, kWaterBody); }},
      {"tall.bmp", [](auto& f) { testing::WriteBmpClaiming(f, 1, 2147483647, kWaterBody); }},
      {"topdown.bmp", [](auto& f) { testing::WriteBmpClaiming(f, 30000, -30000, kWaterBody); }},
      {"wide.bmp", [](auto& f) { testing::WriteBmpClaiming(f, 16385, 1, 16385 * 3 + 1); }},
      {"fifo.bmp", [](auto& f) { testing::MakeFifo(f); }},
      {"zeroes.bmp", [](auto& f) { testing::LinkToZeroes(f); }},
      {"folder.bmp", [](auto& f) { testing::MakeFolder(f); }},
  };
  const testing::Deadline deadline(30);
  for (const Case& c : cases) {
    const std::string file = folder_.File(c.name);
    c.make(file);
    const int sprite = SpriteWith(file, kKeyOpaque, 0, 0);
    ShowOnly(sprite);
    EXPECT_EQ(At(0, 0), kBlueSeen) << c.name;
    mouse_ = {0, 0};
    EXPECT_FALSE(engine_->SpriteHit(sprite)) << c.name;
    // An empty frame alone would not tell whether the file's claimed size had been asked for in
    // memory.
    EXPECT_EQ(testing::TakeLargestRefusedSdlRequest(), 0u) << c.name;
  }
  // The widest picture accepted, one pixel narrower than wide.bmp above.
  const int good = SpriteWith(Plain("good.bmp", 16384, 1, kRed), kKeyOpaque, 0, 0);
  ShowOnly(good);
  EXPECT_EQ(At(0, 0), kRedSeen);
}

TEST_F(SdlSpriteEngineTest, PicturesThatDoNotExistAreNotedOnceEach) {
  const std::string damaged = folder_.File("damaged.bmp");
  testing::WriteTruncatedBmp(damaged);
  // The backslash stays in the noted path: the list holds the names as they were asked for.
  const std::string missing = folder_.File("fish\\missing.bmp");
  for (int i = 0; i < 3; ++i) SpriteWith(missing, kKeyTransparent);
  // A damaged file exists, so it must not appear among the missing ones.
  SpriteWith(damaged, kKeyTransparent);
  SpriteWith(FramedRed(), kKeyTransparent);
  SpriteWith(folder_.File("other.bmp"), kKeyOpaque);
  EXPECT_EQ(engine_->Missing().Paths(),
            (std::vector<std::string>{missing, folder_.File("other.bmp")}));
}

TEST_F(SdlSpriteEngineTest, OnePictureFileIsDecodedOnceForAllItsSprites) {
  const std::string bubble = FramedRed("bubble.bmp");
  const std::string other = Plain("other.bmp", 8, 8, kGreen);
  for (int i = 0; i < 400; ++i) SpriteWith(bubble, kKeyTransparent);
  SpriteWith(other, kKeyTransparent);
  SpriteWith(other, kKeyTransparent);
  // 402 sprites from two files, and two decodings.
  EXPECT_EQ(testing::EngineProbe::PicturesDecoded(*engine_), 2);
  // Sprites sharing a picture keep their own place: 51,51 is the red middle of this one at 50,50.
  const int last = SpriteWith(bubble, kKeyTransparent, 50, 50);
  ShowOnly(last);
  EXPECT_EQ(At(51, 51), kRedSeen);
  EXPECT_EQ(testing::EngineProbe::PicturesDecoded(*engine_), 2);
}

TEST_F(SdlSpriteEngineTest, SpritesAreNumberedInCreationOrderAndUnknownNumbersDoNothing) {
  EXPECT_EQ(engine_->CreateSprite(), 1);
  EXPECT_EQ(engine_->CreateSprite(), 2);
  EXPECT_EQ(engine_->CreateSprite(), 3);
  // An unknown sprite reports place 0,0, so the pointer is put there: a hit test working with that
  // place would have its chance to go wrong.
  mouse_ = {0, 0};
  // Zero, a negative number, the first one past the three sprites, and one far beyond.
  for (const int unknown : {0, -1, 4, 100000}) {
    engine_->LoadSpriteFrame(unknown, 1, FramedRed(), kKeyOpaque);
    engine_->SetSpriteX(unknown, 5);
    engine_->MoveSpriteY(unknown, 5);
    engine_->NextFrame(unknown);
    engine_->DrawSprite(unknown);
    EXPECT_EQ(engine_->GetSpriteX(unknown), 0);
    EXPECT_EQ(engine_->GetSpriteY(unknown), 0);
    EXPECT_FALSE(engine_->FrameDue(unknown));
    EXPECT_FALSE(engine_->SpriteHit(unknown));
  }
}

class SdlTextTest : public SdlSpriteEngineTest {
 protected:
  // The pixels in the box that are not the black background, and how many show exactly `c`.
  struct Count {
    int drawn = 0;
    int exact = 0;
    int foreign = 0;  // pixels where a channel the text lacks outshines one it has
  };
  // The box leaves out its right and bottom edges x1 and y1. Only pure black counts as background,
  // so a test must clear to 0 before it draws.
  Count CountIn(int x0, int y0, int x1, int y1, Pixel c) const {
    Count count;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Pixel p = At(x, y);
        if (p == Pixel{0, 0, 0}) continue;
        ++count.drawn;
        if (p == c) ++count.exact;
        // For red text a soft edge pixel 120,0,0 has nothing in the channels red lacks and is
        // fine. A pixel 40,0,90 has 90 there against 40 of its own and counts as foreign, as
        // swapped channels would produce.
        const int lacking = std::max({c.r == 0 ? p.r : 0, c.g == 0 ? p.g : 0, c.b == 0 ? p.b : 0});
        const int own = std::max({c.r != 0 ? p.r : 0, c.g != 0 ? p.g : 0, c.b != 0 ? p.b : 0});
        if (lacking > own) ++count.foreign;
      }
    }
    return count;
  }
};

TEST_F(SdlTextTest, DrawsTheTextInTheGivenColourAtItsPlace) {
  engine_->ClearScreen(0);
  engine_->SetTextFont("Arial", 46, 30, false, false, false);
  engine_->DrawText("HELLO", 100, 50, Rgb(255, 128, 0));
  engine_->FlipScreen();
  const Count inside = CountIn(100, 50, 400, 110, Pixel{255, 128, 0});
  // Counted with a generous lower bound and not compared with a picture, since the glyphs depend
  // on the font found.
  EXPECT_GT(inside.exact, 200);
  const Count outside = CountIn(0, 120, 800, 600, Pixel{255, 128, 0});
  EXPECT_EQ(outside.drawn, 0);
  EXPECT_EQ(CountIn(0, 0, 100, 600, Pixel{255, 128, 0}).drawn, 0);
}

TEST_F(SdlTextTest, TheSizeIsTheHeightOfTheTextsLine) {
  // Capitals and descenders of a 46-high line stay within the 46 rows below its top.
  engine_->ClearScreen(0);
  engine_->SetTextFont("Arial", 46, 30, false, false, false);
  engine_->DrawText("Custom Mode gypq", 100, 100, Rgb(255, 255, 255));
  engine_->FlipScreen();
  EXPECT_GT(CountIn(100, 100, 800, 146, Pixel{255, 255, 255}).drawn, 500);
  // The line's 46 rows are 100 to 145. If the size meant the height of the capitals alone,
  // descenders would reach row 146 and beyond.
  EXPECT_EQ(CountIn(0, 146, 800, 600, Pixel{255, 255, 255}).drawn, 0);
  EXPECT_GT(CountIn(100, 135, 800, 146, Pixel{255, 255, 255}).drawn, 0) << "descenders reach down";
}

// On a white frame a light text shows its dark edge: right of and below its glyphs, a pixel or
// two, never above or left of the place it is drawn at.
TEST_F(SdlTextTest, ALightTextsEdgeFallsBelowAndRightOfItsPlace) {
  engine_->ClearScreen(Rgb(255, 255, 255));
  engine_->SetTextFont("Arial", 24, 30, false, false, false);
  engine_->DrawText("HELLO", 100, 50, Rgb(255, 255, 0));
  engine_->FlipScreen();
  int dark = 0, yellow = 0, astray = 0;
  // The area begins 10 pixels above and left of the text's place, so that strays on those sides
  // are seen.
  for (int y = 40; y < 90; ++y) {
    for (int x = 90; x < 260; ++x) {
      const Pixel p = At(x, y);
      if (p == Pixel{255, 255, 0}) ++yellow;
      // Neither the yellow, with full red, nor the white ground passes this test; only the edge
      // does.
      if (p.b < 128 && p.r < 128) ++dark;
      // The line takes rows 50 to 73, and the edge may add two, so anything from row 76 on is
      // astray. The right side has no limit here because the text's width depends on the font.
      if (p != Pixel{255, 255, 255} && (x < 100 || y < 50 || y >= 50 + 24 + 2)) ++astray;
    }
  }
  EXPECT_GT(yellow, 100);
  EXPECT_GT(dark, 60) << "the edge shows on white";
  EXPECT_EQ(astray, 0);
}

TEST_F(SdlTextTest, TextColoursAreRedPlus256GreenPlus65536Blue) {
  struct Case {
    Colour colour;
    Pixel seen;
  };
  for (const Case& c : {Case{Rgb(0, 0, 255), Pixel{0, 0, 255}}, Case{Rgb(255, 0, 0), kRedSeen},
                        Case{Rgb(255, 255, 0), Pixel{255, 255, 0}}}) {
    engine_->ClearScreen(0);
    engine_->SetTextFont("Arial", 30, 30, false, false, false);
    engine_->DrawText("Mm", 10, 10, c.colour);
    engine_->FlipScreen();
    const Count count = CountIn(0, 0, 200, 60, c.seen);
    EXPECT_GT(count.exact, 50) << c.colour;
    // Soft glyph edges fade towards black and stay within the text's own channels, so even one
    // foreign pixel means wrong colours.
    EXPECT_EQ(count.foreign, 0) << c.colour;
  }
}

TEST_F(SdlTextTest, ATextDrawnAgainUnchangedIsNotRenderedAgain) {
  // Two texts in two fonts take turns, so remembering only the last one drawn would render ten
  // times and not twice.
  for (int frame = 0; frame < 5; ++frame) {
    engine_->SetTextFont("Arial", 17, 30, false, false, false);
    engine_->DrawText("Dec", 24, 5, 0);
    engine_->SetTextFont("Arial", 46, 30, false, false, false);
    engine_->DrawText("18", 14, 36, Rgb(255, 0, 0));
    engine_->FlipScreen();
  }
  EXPECT_EQ(testing::EngineProbe::TextsRendered(*engine_), 2);
  // The font set last is still in force; only the text differs from the frames before, and that
  // alone calls for a new rendering.
  engine_->DrawText("19", 14, 36, Rgb(255, 0, 0));
  engine_->FlipScreen();
  EXPECT_EQ(testing::EngineProbe::TextsRendered(*engine_), 3);
}

TEST_F(SdlTextTest, AnyMessageAndSizeStaysHarmless) {
  // At readable sizes such a line is far wider than the frame, so it must be cut.
  const std::string longMessage(200000, 'W');
  // The ends of the 16-bit range, zero, the smallest height and a large one. Inside the loop
  // nothing is compared: getting through it is the test.
  for (const int size : {-32768, 0, 1, 400, 32767}) {
    engine_->ClearScreen(0);
    engine_->SetTextFont("Arial", size, 1, false, false, false);
    engine_->DrawText(longMessage, 100, 1, Rgb(255, 255, 0));
    engine_->DrawText(longMessage, -5000, 1, Rgb(255, 255, 0));
    engine_->DrawText("", 100, 1, Rgb(255, 255, 0));
    // Column 800 and, in the next draw, row 600 are the first ones outside the frame.
    engine_->DrawText("off", 800, 1, Rgb(255, 255, 0));
    engine_->DrawText("off", 100, 600, Rgb(255, 255, 0));
    engine_->FlipScreen();
  }
  engine_->ClearScreen(0);
  engine_->SetTextFont("Arial", 400, 1, false, false, false);
  engine_->DrawText(longMessage, 100, 1, Rgb(255, 255, 0));
  engine_->FlipScreen();
  // After all that the engine still draws: the long line fills the frame from its start at 100,
  // and nothing spills to the left of it.
  EXPECT_GT(CountIn(100, 0, 800, 600, Pixel{255, 255, 0}).exact, 1000);
  EXPECT_EQ(CountIn(0, 0, 100, 600, Pixel{255, 255, 0}).drawn, 0);
}

TEST_F(SdlTextTest, AnUnknownFontNameStillDrawsInSomeFont) {
  engine_->ClearScreen(0);
  engine_->SetTextFont("No Such Font Family", 30, 30, false, false, false);
  engine_->DrawText("Mm", 10, 10, Rgb(255, 0, 0));
  engine_->FlipScreen();
  // The same box and threshold as for a named font, so a substitute has to draw real glyphs in the
  // right colour.
  EXPECT_GT(CountIn(0, 0, 200, 60, kRedSeen).exact, 50);
}

TEST(SdlSpriteEngineWindow, OpensAFullScreenWindowAndPacesItsFlips) {
  platform::MonotonicTickClock clock;
  SdlSpriteEngine engine(clock, "Corvellanth 3");
  ASSERT_TRUE(engine.OpenDisplay(800, 600, 32, ""));
  ASSERT_NE(engine.Window(), nullptr);
  EXPECT_NE(SDL_GetWindowFlags(engine.Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_STREQ(SDL_GetWindowTitle(engine.Window()), "Corvellanth 3");
  // Six flips have five gaps between them. At 60 Hz these last 83 ms; the bound, 5000 / 61 in
  // whole numbers, is 81 and leaves a little room for rounding.
  const Uint64 start = SDL_GetTicks64();
  for (int i = 0; i < 6; ++i) {
    engine.ClearScreen(0);
    engine.FlipScreen();
  }
  // Six flips at no more than the display's rate take at least five periods.
  EXPECT_GE(SDL_GetTicks64() - start, 5u * 1000u / 61u);
}

TEST(SdlSpriteEngineWindow, HidesTheCursorAskedBeforeTheWindowOpened) {
  platform::MonotonicTickClock clock;
  SdlSpriteEngine engine(clock, "Corvellanth 3");
  // Asked before there is a window, so the engine has to keep the wish until the display opens.
  engine.SetCursorVisible(false);
  ASSERT_TRUE(engine.OpenDisplay(800, 600, 16, ""));
  // SDL_QUERY returns the cursor's state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  engine.SetCursorVisible(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST(SdlSpriteEngineWindow, HitTestsThePointerInFramePixels) {
  testing::TempFolder folder;
  const std::string file = folder.File("square.bmp");
  testing::WriteBmp24(file, 10, 10, [](int, int) { return testing::Rgba{255, 0, 0}; });
  platform::MonotonicTickClock clock;
  SdlSpriteEngine engine(clock, "Corvellanth 3");
  ASSERT_TRUE(engine.OpenDisplay(800, 600, 32, ""));
  const int sprite = engine.CreateSprite();
  // No SetSpriteFrame follows: the first frame is current from the start.
  engine.LoadSpriteFrame(sprite, 1, file, kKeyOpaque);
  engine.SetSpriteX(sprite, 400);
  engine.SetSpriteY(sprite, 300);
  int width = 0, height = 0;
  SDL_GetWindowSize(engine.Window(), &width, &height);
  // The window takes the display's size, so frame points are mapped through the letterbox. On a
  // 1024 x 768 display the scale is 1.28, and frame x 405.5 becomes window x 519, which leads back
  // to 405.
  const Letterbox box = FitFrame(width, height, 800, 600);
  const auto pointAtFrame = [&](double x, double y) {
    SDL_WarpMouseInWindow(engine.Window(), box.x + static_cast<int>(x * box.scale),
                          box.y + static_cast<int>(y * box.scale));
    // The warp has to be taken in by SDL before SpriteHit asks for the pointer.
    SDL_PumpEvents();
  };
  // Aimed at the middle of a frame pixel well within the square, which covers 400 to 409 and 300
  // to 309, so that cutting to whole window pixels cannot move it out.
  pointAtFrame(405.5, 305.5);
  EXPECT_TRUE(engine.SpriteHit(sprite));
  pointAtFrame(395, 305);
  EXPECT_FALSE(engine.SpriteHit(sprite));
  // Two rows below the last one, 309, so that rounding cannot bring the point back inside.
  pointAtFrame(405, 311);
  EXPECT_FALSE(engine.SpriteHit(sprite));
}

}  // namespace
}  // namespace corv::engine
