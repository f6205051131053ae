// The layer order as a viewer sees it: the display window on the real SDL sprite engine,
// drawing the generated pictures into an in-memory screen.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "engine/SdlSpriteEngine.h"
#include "saver/Form1.h"
#include "settings/Schema.h"

namespace corv::saver {
namespace {

using namespace corv::testing;

struct Pixel {
  int r, g, b;
  friend bool operator==(const Pixel&, const Pixel&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << "," << p.g << "," << p.b << ")";
  }
};

class Form1PixelsTest : public ::testing::Test {
 protected:
  Form1PixelsTest() {
    settings::SetRegistry(fx.store);
    // A quiet scene: nothing moves in unless a test asks for it.
    fx.store.Set("Settings", "Bubbles", "0");
    fx.store.Set("Scenery", "ColorFish", "0");
  }

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    screen_.reset(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_NE(screen_, nullptr);
  }
  void TearDown() override {
    form_.reset();
    engine_.reset();
    screen_.reset();
    SDL_Quit();
  }

  // Loads the display window with the settings of the store.
  void Load() {
    engine_ = std::make_unique<engine::SdlSpriteEngine>(fx.ticks, screen_.get(),
                                                        [] { return engine::FramePoint{}; });
    form_ = std::make_unique<Form1>(Form1Services{
        fx.store, *engine_, fx.sound, fx.modes, fx.ticks, fx.calendar, fx.seconds, fx.cursor,
        fx.screenSaver, fx.messages, fx.random, fx.windows, CORVELLANTH_INSTALL_ROOT "/"});
    form_->Form_Load();
    ASSERT_TRUE(form_->Running());
  }

  void Frame() { form_->TegoDDrw1_Frame(); }

  // Brings a creature on stage at (x, y); its step delay keeps it there for the frame.
  void OnStage(int creature, int x, int y) {
    CreatureState& c = form_->Creature[creature];
    c.Show = 1;
    c.Waiting = 0;
    c.Speed = 30000;
    c.LastMoveTick = fx.ticks.now;
    engine_->SetSpriteX(c.Sprite, x);
    engine_->SetSpriteY(c.Sprite, y);
  }

  Pixel At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(screen_->pixels) + y * screen_->pitch;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], screen_->format, &r, &g, &b);
    return {r, g, b};
  }

  // How many pixels of the band y0..y1 show the message's yellow.
  int YellowIn(int y0, int y1) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 100; x < 700; ++x) {
        const Pixel p = At(x, y);
        if (p.r > 230 && p.g > 230 && p.b < 40) ++count;
      }
    return count;
  }

  Form1Fixture fx;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen_{nullptr, SDL_FreeSurface};
  std::unique_ptr<engine::SdlSpriteEngine> engine_;
  std::unique_ptr<Form1> form_;
};

TEST_F(Form1PixelsTest, BlackWaterStartsTheFrameBlack) {
  fx.store.Set("Settings", "WaterType", "2");
  Load();
  Frame();
  EXPECT_EQ(At(400, 20), (Pixel{0, 0, 0}));
}

TEST_F(Form1PixelsTest, PictureWaterCoversTheScreen) {
  Load();
  Frame();
  const Pixel water = At(400, 20);
  EXPECT_GT(water.r + water.g + water.b, 100) << water;
  EXPECT_GT(water.b, water.r) << "water is blue: " << water;
}

TEST_F(Form1PixelsTest, TheMessageLiesBehindTheScenery) {
  fx.store.Set("Settings", "ShowMessage", "1");
  fx.store.Set("Settings", "Message", "MMMMMMMMMMMMMMMMMMMM");
  fx.store.Set("Settings", "FontSizeMsg", "40");
  Load();
  Frame();
  ASSERT_GT(YellowIn(1, 45), 500) << "the message shows on open water";

  // The back wall moved up over the message's band hides it wholly.
  fx.store.Set("Positions", "WallX", "-10");
  fx.store.Set("Positions", "WallY", "-180");
  Load();
  Frame();
  EXPECT_EQ(YellowIn(1, 45), 0);
}

TEST_F(Form1PixelsTest, Fish2PassesInFrontOfTheCalendarAndFish1BehindIt) {
  fx.store.Set("Settings", "Calendar", "1");
  fx.store.Set("Settings", "CalPos", "0");
  Load();
  Frame();
  // A point on the shell clear of its texts.
  const int x = 60, y = 70;
  const Pixel shell = At(x, y);

  Load();
  OnStage(kFish1, x - 62, y - 62);
  Frame();
  EXPECT_EQ(At(x, y), shell) << "Fish1 swims behind the calendar";

  Load();
  OnStage(kFish2, x - 48, y - 31);
  Frame();
  EXPECT_NE(At(x, y), shell) << "Fish2 swims in front of the calendar";
}

// The smallest box holding the points added to it.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  void Add(int x, int y) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  }
  friend std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.left << "," << b.top << " .. " << b.right << "," << b.bottom;
  }
};

// The calendar's texts in their widest usual form (24-hour clock) must stand on the opaque
// part of the shell in every corner, with their edges: what the texts change of the frame is
// compared with the shell picture's own alpha.
TEST_F(Form1PixelsTest, TheCalendarTextsStandOnTheShellInEveryCorner) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface loaded(SDL_LoadBMP(CORVELLANTH_INSTALL_ROOT "/Misc/shell.bmp"), SDL_FreeSurface);
  ASSERT_NE(loaded, nullptr) << SDL_GetError();
  Surface shell(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                SDL_FreeSurface);
  ASSERT_NE(shell, nullptr);
  const auto opaque = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= shell->w || y >= shell->h) return false;
    const auto* row = static_cast<const Uint8*>(shell->pixels) + y * shell->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] >> 24 == 0xFF;
  };
  fx.store.Set("Settings", "Calendar", "1");
  fx.store.Set("Settings", "Water", "sunlitreef.bmp");
  for (int corner = 0; corner <= 3; ++corner) {
    fx.store.Set("Settings", "CalPos", std::to_string(corner));
    fx.calendar.texts = {"", "", "", ""};
    Load();
    Frame();
    std::vector<Pixel> bare;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) bare.push_back(At(x, y));
    fx.calendar.texts = {"Wednesday", "28", "May", "23:58:48"};
    Frame();
    const int left = engine_->GetSpriteX(form_->ShellSprite);
    const int top = engine_->GetSpriteY(form_->ShellSprite);
    int changed = 0, astray = 0;
    Box off;  // in shell pixels
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        if (At(x, y) == bare[static_cast<std::size_t>(y * 800 + x)]) continue;
        ++changed;
        if (opaque(x - left, y - top)) continue;
        ++astray;
        off.Add(x - left, y - top);
      }
    EXPECT_EQ(astray, 0) << "corner " << corner << ": text off the shell within " << off;
    EXPECT_GT(changed, 400) << "corner " << corner << ": the texts are drawn";
  }
}

}  // namespace
}  // namespace corv::saver
