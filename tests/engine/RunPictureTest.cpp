// Pictures drawn from their runs must look exactly as SDL's own run-length encoded blits draw
// them, wherever they stand on the target, cut off at any edge.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/RunPicture.h"

namespace corv::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kTargetWidth = 64;
constexpr int kTargetHeight = 48;
constexpr int kPictureWidth = 37;
constexpr int kPictureHeight = 23;
constexpr std::uint32_t kKey = 0xFFFF00FFu;

enum class Mode { kOpaque, kKeyed, kBlended };

Surface NewSurface(int width, int height, Uint32 format) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
}

std::uint32_t* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// Alphas at and next to the ends of the range, where a blend is most easily off by one, among
// runs of every kind and length.
std::uint32_t PicturePixel(std::mt19937& random, Mode mode) {
  static const std::uint32_t kAlphas[] = {0, 0, 0, 1, 2, 127, 128, 253, 254, 255, 255, 255};
  std::uint32_t alpha = kAlphas[random() % std::size(kAlphas)];
  if (random() % 4 == 0) alpha = random() & 0xFF;
  const std::uint32_t colour = random() & 0xFFFFFF;
  if (mode == Mode::kKeyed) return random() % 3 == 0 ? kKey : 0xFF000000u | colour;
  return mode == Mode::kOpaque ? 0xFF000000u | colour : (alpha << 24) | colour;
}

Surface MakePicture(Mode mode, unsigned seed) {
  std::mt19937 random(seed);
  Surface picture =
      NewSurface(kPictureWidth, kPictureHeight,
                 mode == Mode::kBlended ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) Row(*picture, y)[x] = PicturePixel(random, mode);
  }
  return picture;
}

void FillTarget(SDL_Surface& target, unsigned seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < target.h; ++y) {
    for (int x = 0; x < target.w; ++x) Row(target, y)[x] = 0xFF000000u | (random() & 0xFFFFFF);
  }
}

// The picture as the engine once handed it to SDL: run-length encoded, keyed or blended.
void PrepareForSdl(SDL_Surface& picture, Mode mode) {
  if (mode == Mode::kBlended) SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_BLEND);
  if (mode != Mode::kBlended) SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
  if (mode == Mode::kKeyed) SDL_SetColorKey(&picture, SDL_TRUE, kKey);
  if (mode != Mode::kOpaque) SDL_SetSurfaceRLE(&picture, 1);
}

RunPicture Encode(SDL_Surface& picture, Mode mode) {
  const PixelSource source{static_cast<const std::uint32_t*>(picture.pixels), picture.w, picture.h,
                           picture.pitch / 4};
  switch (mode) {
    case Mode::kOpaque:
      return RunPicture::Opaque(source);
    case Mode::kKeyed:
      return RunPicture::Keyed(source, kKey);
    case Mode::kBlended:
      break;
  }
  return RunPicture::Blended(source);
}

struct Place {
  int x, y;
};

// Inside, over each edge and corner, just touching and wholly off the target.
const Place kPlaces[] = {{5, 7},    {0, 0},   {-10, 3},      {40, 4},
                         {3, -9},   {6, 35},  {-20, -15},    {50, 40},
                         {-36, 10}, {63, 47}, {-37, 0},      {64, 0},
                         {0, -23},  {0, 48},  {-1000000, 5}, {2000000000, 2000000000}};

class RunPictureTest : public ::testing::TestWithParam<Mode> {};

TEST_P(RunPictureTest, DrawsAsSdlsRunLengthBlitWhereverItStands) {
  const Mode mode = GetParam();
  unsigned seed = 1;
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(::testing::Message() << "at " << place.x << "," << place.y);
    Surface picture = MakePicture(mode, ++seed);
    const RunPicture runs = Encode(*picture, mode);
    Surface expected = NewSurface(kTargetWidth, kTargetHeight, SDL_PIXELFORMAT_RGB888);
    Surface drawn = NewSurface(kTargetWidth, kTargetHeight, SDL_PIXELFORMAT_RGB888);
    FillTarget(*expected, seed);
    FillTarget(*drawn, seed);

    PrepareForSdl(*picture, mode);
    SDL_Rect rect{place.x, place.y, 0, 0};
    ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, expected.get(), &rect), 0);
    runs.Draw({Row(*drawn, 0), kTargetWidth, kTargetHeight, drawn->pitch / 4}, place.x, place.y);

    for (int y = 0; y < kTargetHeight; ++y) {
      for (int x = 0; x < kTargetWidth; ++x) {
        ASSERT_EQ(Row(*drawn, y)[x] & 0xFFFFFF, Row(*expected, y)[x] & 0xFFFFFF)
            << "pixel " << x << "," << y;
      }
    }
  }
}

// A draw cut to a rectangle changes the pixels inside it as the whole draw does, and no other.
TEST_P(RunPictureTest, ADrawCutToARectangleChangesOnlyThatRectangle) {
  const Mode mode = GetParam();
  const PixelRect clips[] = {
      {0, 0, 16, 16}, {7, 9, 30, 20}, {-5, -5, 3, 70}, {20, 10, 21, 11}, {10, 10, 10, 30}};
  unsigned seed = 100;
  for (const Place& place : {Place{5, 7}, Place{-10, 3}, Place{40, 30}}) {
    Surface picture = MakePicture(mode, ++seed);
    const RunPicture runs = Encode(*picture, mode);
    for (const PixelRect& clip : clips) {
      SCOPED_TRACE(::testing::Message()
                   << "at " << place.x << "," << place.y << " cut to " << clip.left << ","
                   << clip.top << " .. " << clip.right << "," << clip.bottom);
      Surface whole = NewSurface(kTargetWidth, kTargetHeight, SDL_PIXELFORMAT_RGB888);
      Surface cut = NewSurface(kTargetWidth, kTargetHeight, SDL_PIXELFORMAT_RGB888);
      FillTarget(*whole, seed);
      FillTarget(*cut, seed);
      runs.Draw({Row(*whole, 0), kTargetWidth, kTargetHeight, whole->pitch / 4}, place.x, place.y);
      runs.Draw({Row(*cut, 0), kTargetWidth, kTargetHeight, cut->pitch / 4}, place.x, place.y,
                clip);
      Surface untouched = NewSurface(kTargetWidth, kTargetHeight, SDL_PIXELFORMAT_RGB888);
      FillTarget(*untouched, seed);
      for (int y = 0; y < kTargetHeight; ++y) {
        for (int x = 0; x < kTargetWidth; ++x) {
          const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
          ASSERT_EQ(Row(*cut, y)[x], inside ? Row(*whole, y)[x] : Row(*untouched, y)[x])
              << "pixel " << x << "," << y;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfPicture, RunPictureTest,
                         ::testing::Values(Mode::kOpaque, Mode::kKeyed, Mode::kBlended));

TEST(RunPicture, KeepsItsFullSizeButOnlyTheShownPixels) {
  Surface picture = NewSurface(5, 4, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) Row(*picture, y)[x] = x == 2 && y == 1 ? 0x80FF0000u : 0;
  }
  const RunPicture runs = Encode(*picture, Mode::kBlended);
  EXPECT_EQ(runs.Width(), 5);
  EXPECT_EQ(runs.Height(), 4);
  EXPECT_EQ(runs.ShownPixels(), 1u);
}

// Only the columns where every row asked for shows an opaque pixel hide what lies under the
// picture: not those that reach a clear or a half-clear pixel, nor rows beyond the picture.
TEST(RunPicture, TellsTheColumnsItHidesWithOpaquePixels) {
  // 10 x 6 at (100, 50): a clear border one pixel wide, a half-clear pixel at (6, 3).
  Surface picture = NewSurface(10, 6, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool border = x == 0 || y == 0 || x == 9 || y == 5;
      Row(*picture, y)[x] = border ? 0 : x == 6 && y == 3 ? 0x80336699u : 0xFF336699u;
    }
  }
  const RunPicture runs = Encode(*picture, Mode::kBlended);
  struct Case {
    const char* what;
    int top, bottom;
    int left, right;  // right <= left: nothing hidden
  };
  const Case cases[] = {
      {"the rows above the half-clear pixel", 51, 53, 101, 109},
      {"down to it: only the wider part left of it", 51, 55, 101, 106},
      {"one row", 52, 53, 101, 109},
      {"the clear top row", 50, 52, 0, 0},
      {"the clear bottom row", 54, 56, 0, 0},
      {"above the picture", 49, 53, 0, 0},
      {"below the picture", 53, 57, 0, 0},
      {"no rows", 52, 52, 0, 0},
  };
  for (const Case& c : cases) {
    const RunPicture::Columns columns = runs.OpaqueColumns(c.top, c.bottom, 100, 50);
    if (c.right > c.left) {
      EXPECT_EQ(columns.left, c.left) << c.what;
      EXPECT_EQ(columns.right, c.right) << c.what;
    } else {
      EXPECT_LE(columns.right, columns.left) << c.what;
    }
  }
  EXPECT_FALSE(runs.IsSolid());
}

}  // namespace
}  // namespace corv::engine
