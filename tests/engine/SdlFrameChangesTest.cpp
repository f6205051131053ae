// A frame composed only where it changed must show exactly what the same frame composed whole
// shows, however its sprites move, animate, appear, vanish, overlap or leave the frame; and on a
// screen of another size or pixel format, scaling only what changed must show exactly what
// scaling the whole frame shows, bars included.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "FakeClocks.h"
#include "MediaFiles.h"
#include "engine/SdlSpriteEngine.h"

namespace corv::engine {
namespace {

using testing::Rgba;
using Screen = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kWidth = 320;
constexpr int kHeight = 200;

// One draw of a frame: a sprite with its picture and place, a text, or a clear.
struct Draw {
  enum class Kind { kSprite, kText, kClear } kind = Kind::kSprite;
  int sprite = 0;  // index into the scene's sprites
  int frame = 1;
  int x = 0, y = 0;
  std::string text;
  Colour colour = 0;
};
using FrameDraws = std::vector<Draw>;

// Pictures of every kind the engine draws: an opaque water that fills the frame, keyed and
// alpha-blended pictures with two frames each, and keyed blocks whose solid middle hides what
// lies under it.
class Scene {
 public:
  explicit Scene(const testing::TempFolder& folder) {
    Write(folder.File("water.bmp"), kWidth, kHeight, 24, [](int x, int y) {
      return Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90};
    });
    for (int frame = 1; frame <= 2; ++frame) {
      const std::string n = std::to_string(frame);
      Write(folder.File("keyed" + n + ".bmp"), 37, 23, 24, [frame](int x, int y) {
        return (x + y * frame) % 5 == 0 ? Rgba{255, 0, 255}
                                        : Rgba{200, static_cast<std::uint8_t>(20 * frame), 40};
      });
      Write(folder.File("glass" + n + ".bmp"), 41, 29, 32, [frame](int x, int y) {
        return Rgba{30, 220, static_cast<std::uint8_t>(100 * frame),
                    static_cast<std::uint8_t>((x * 13 + y * 7 * frame) % 256)};
      });
    }
    Write(folder.File("block.bmp"), 160, 120, 24, [](int x, int y) {
      return x < 3 || y < 2 || x > 110 ? Rgba{255, 0, 255}
                                       : Rgba{10, 40, static_cast<std::uint8_t>(x)};
    });
    files_ = folder.Path().string();
  }

  // The scene's sprites created in `engine`: the water, then four of each kind.
  std::vector<int> CreateIn(SpriteEngine& engine) const {
    std::vector<int> sprites;
    sprites.push_back(Create(engine, {"water.bmp"}, kKeyOpaque));
    for (int i = 0; i < 4; ++i) {
      sprites.push_back(Create(engine, {"keyed1.bmp", "keyed2.bmp"}, kKeyTransparent));
      sprites.push_back(Create(engine, {"glass1.bmp", "glass2.bmp"}, kKeyTransparent));
      sprites.push_back(Create(engine, {"block.bmp", "block.bmp"}, kKeyTransparent));
    }
    return sprites;
  }

 private:
  static void Write(const std::string& file, int width, int height, int bits,
                    const testing::PixelAt& pixel) {
    if (bits == 24) {
      testing::WriteBmp24(file, width, height, pixel);
    } else {
      testing::WriteBmp32(file, width, height, pixel);
    }
  }
  int Create(SpriteEngine& engine, const std::vector<std::string>& frames, int key) const {
    const int sprite = engine.CreateSprite();
    for (std::size_t f = 0; f < frames.size(); ++f) {
      engine.LoadSpriteFrame(sprite, static_cast<int>(f) + 1, files_ + "/" + frames[f], key);
    }
    return sprite;
  }
  std::string files_;
};

void Show(SpriteEngine& engine, const std::vector<int>& sprites, const FrameDraws& draws) {
  for (const Draw& d : draws) {
    switch (d.kind) {
      case Draw::Kind::kClear:
        engine.ClearScreen(d.colour);
        break;
      case Draw::Kind::kText:
        engine.SetTextFont("Arial", 18, 30, false, false, false);
        engine.DrawText(d.text, d.x, d.y, d.colour);
        break;
      case Draw::Kind::kSprite: {
        const int sprite = sprites[static_cast<std::size_t>(d.sprite)];
        engine.SetSpriteFrame(sprite, d.frame);
        engine.SetSpriteX(sprite, d.x);
        engine.SetSpriteY(sprite, d.y);
        engine.DrawSprite(sprite);
        break;
      }
    }
  }
  engine.FlipScreen();
}

// A run of frames in which every sprite wanders: mostly small steps, now and then a jump
// (partly or wholly off the frame), a change of picture, a pause, a second draw, and a
// background that is sometimes a clear instead of the water.
class Wander {
 public:
  FrameDraws Next() {
    FrameDraws draws;
    if (random_() % 8 == 0) {
      draws.push_back({Draw::Kind::kClear, 0, 1, 0, 0, "", static_cast<Colour>(random_() % 3)});
    } else {
      draws.push_back({Draw::Kind::kSprite, 0, 1, 0, 0, "", 0});
    }
    for (int s = 1; s < static_cast<int>(places_.size()); ++s) {
      Place& p = places_[static_cast<std::size_t>(s)];
      const unsigned roll = random_() % 20;
      if (roll == 0) {
        p.x = static_cast<int>(random_() % (kWidth + 120)) - 60;
        p.y = static_cast<int>(random_() % (kHeight + 80)) - 40;
      } else if (roll < 14) {
        p.x += static_cast<int>(random_() % 7) - 3;
        p.y += static_cast<int>(random_() % 5) - 2;
      }
      if (random_() % 4 == 0) p.frame = 3 - p.frame;
      if (random_() % 10 == 0) p.shown = !p.shown;
      if (p.shown) draws.push_back({Draw::Kind::kSprite, s, p.frame, p.x, p.y, "", 0});
      if (s == 3 && random_() % 3 == 0) {
        draws.push_back({Draw::Kind::kSprite, s, 3 - p.frame, p.x + 9, p.y + 4, "", 0});
      }
    }
    if (random_() % 2 == 0) {
      draws.push_back({Draw::Kind::kText, 0, 1, 12 + static_cast<int>(random_() % 3), 150,
                       "12:0" + std::to_string(random_() % 3), Rgb(255, 255, 0)});
    }
    return draws;
  }

 private:
  struct Place {
    int x = 0, y = 0, frame = 1;
    bool shown = true;
  };
  std::mt19937 random_{20261218};
  std::vector<Place> places_ = [] {
    std::vector<Place> places(13);
    for (std::size_t s = 1; s < places.size(); ++s) {
      places[s].x = static_cast<int>(s) * 27 - 20;
      places[s].y = static_cast<int>(s) * 17;
    }
    return places;
  }();
};

// The screen the frame shows on.
struct ScreenShape {
  int width = kWidth;
  int height = kHeight;
  Uint32 format = SDL_PIXELFORMAT_RGB888;
};

std::ostream& operator<<(std::ostream& out, const ScreenShape& shape) {
  return out << shape.width << "x" << shape.height << " " << SDL_GetPixelFormatName(shape.format);
}

Screen NewScreen(const ScreenShape& shape) {
  return Screen(SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height,
                                               SDL_BITSPERPIXEL(shape.format), shape.format),
                SDL_FreeSurface);
}

// The first pixel where two screens of one shape differ, or -1.
long FirstDifference(const SDL_Surface& a, const SDL_Surface& b) {
  const int bytes = a.format->BytesPerPixel;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < a.w; ++x) {
      Uint32 pixelA = 0, pixelB = 0;
      std::memcpy(&pixelA, rowA + x * bytes, static_cast<std::size_t>(bytes));
      std::memcpy(&pixelB, rowB + x * bytes, static_cast<std::size_t>(bytes));
      const Uint32 shown = a.format->Rmask | a.format->Gmask | a.format->Bmask;
      if ((pixelA & shown) != (pixelB & shown)) return static_cast<long>(y) * a.w + x;
    }
  }
  return -1;
}

// Shows each frame `next` makes on one running engine, and checks it against the same frame
// on a fresh engine, which composes and scales it whole.
template <typename NextFrame>
void ExpectEachFrameAsComposedWhole(int frames, NextFrame next, const ScreenShape& shape = {}) {
  testing::TempFolder folder;
  const Scene scene(folder);
  testing::FakeTickClock clock;
  const auto noPointer = [] { return FramePoint{-1, -1}; };
  Screen screen = NewScreen(shape);
  SdlSpriteEngine running(clock, screen.get(), noPointer);
  ASSERT_TRUE(running.OpenDisplay(kWidth, kHeight, 32, ""));
  const std::vector<int> sprites = scene.CreateIn(running);

  for (int frame = 0; frame < frames; ++frame) {
    const FrameDraws draws = next(frame);
    Show(running, sprites, draws);

    Screen whole = NewScreen(shape);
    SdlSpriteEngine fresh(clock, whole.get(), noPointer);
    ASSERT_TRUE(fresh.OpenDisplay(kWidth, kHeight, 32, ""));
    Show(fresh, scene.CreateIn(fresh), draws);
    const long at = FirstDifference(*screen, *whole);
    ASSERT_EQ(at, -1) << "frame " << frame << " differs at x " << at % shape.width << ", y "
                      << at / shape.width;
  }
}

class SdlFrameChangesOn : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(SdlFrameChangesOn, FramesShownWhereTheyChangedMatchFramesShownWhole) {
  Wander wander;
  ExpectEachFrameAsComposedWhole(
      120, [&wander](int) { return wander.Next(); }, GetParam());
}

// The frame's own size and format; scaled up with bars above and below, or beside it; shrunk;
// and in the 16- and 15-bit formats of such desktops.
INSTANTIATE_TEST_SUITE_P(Screens, SdlFrameChangesOn,
                         ::testing::Values(ScreenShape{}, ScreenShape{517, 371},
                                           ScreenShape{700, 300}, ScreenShape{250, 170},
                                           ScreenShape{517, 371, SDL_PIXELFORMAT_RGB565},
                                           ScreenShape{420, 290, SDL_PIXELFORMAT_RGB555}));

// A small sprite passes under a still block, from its solid middle out past its clear side:
// where the block is clear the sprite must show, where it is solid nothing under it may.
TEST(SdlFrameChanges, ADrawUnderASolidPictureShowsOnlyWhereThePictureIsClear) {
  ExpectEachFrameAsComposedWhole(70, [](int frame) {
    return FrameDraws{{Draw::Kind::kSprite, 0, 1, 0, 0, "", 0},
                      {Draw::Kind::kSprite, 1, 1 + frame % 2, 90 + frame, 50 + frame % 3, "", 0},
                      {Draw::Kind::kSprite, 3, 1, 32, 32, "", 0}};
  });
}

// Without an opaque base a frame's see-through draws land on what the frame before showed;
// that must not change with what was composed again.
TEST(SdlFrameChanges, AFrameWithoutAnOpaqueBaseIsComposedWhole) {
  testing::TempFolder folder;
  const Scene scene(folder);
  testing::FakeTickClock clock;
  Screen screen = NewScreen({});
  SdlSpriteEngine engine(clock, screen.get(), [] { return FramePoint{-1, -1}; });
  ASSERT_TRUE(engine.OpenDisplay(kWidth, kHeight, 32, ""));
  const std::vector<int> sprites = scene.CreateIn(engine);
  const FrameDraws glassOnly = {{Draw::Kind::kSprite, 2, 1, 100, 100, "", 0}};
  Show(engine, sprites, glassOnly);
  Screen once = NewScreen({});
  SDL_BlitSurface(screen.get(), nullptr, once.get(), nullptr);
  Show(engine, sprites, glassOnly);
  // The same glass drawn a second time over itself: its half-clear pixels grow stronger.
  EXPECT_NE(FirstDifference(*screen, *once), -1);
}

}  // namespace
}  // namespace corv::engine
