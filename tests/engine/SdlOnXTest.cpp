// The SDL engine on a real (virtual) X screen: the window covers the screen even with no window
// manager, and pointer moves the X server reports reach MouseMove in frame pixels.
#include <gtest/gtest.h>

// After GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

#include "engine/SdlEventLoop.h"
#include "engine/SdlSpriteEngine.h"

namespace corv::engine {
namespace {

// Flips frames until the first mouse move arrives, or gives up after ten seconds.
class FirstMove final : public DisplayEvents {
 public:
  explicit FirstMove(SpriteEngine& engine) : engine_(engine) {}
  void TegoDDrw1_Frame() override {
    engine_.ClearScreen(Rgb(0, 0, 128));
    engine_.FlipScreen();
    if (++frames_ > 600) running_ = false;
  }
  void TegoDDrw1_MouseMove(int, int, int x, int y) override {
    move = FramePoint{x, y};
    running_ = false;
  }
  void TegoDDrw1_MouseDown(int, int, int, int) override {}
  void TegoDDrw1_MouseUp(int, int, int, int) override {}
  void TegoDDrw1_KeyDown(int, int) override {}
  void TimerTotal_Timer() override {}
  void TimerFish_Timer() override {}
  void Timer2_Timer() override {}
  void TimerApp_Timer() override {}
  bool Running() const override { return running_; }

  std::optional<FramePoint> move;

 private:
  SpriteEngine& engine_;
  int frames_ = 0;
  bool running_ = true;
};

class SdlOnX : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(engine_.OpenDisplay(800, 600, 32, "")); }

  platform::MonotonicTickClock clock_;
  SdlSpriteEngine engine_{clock_, "Corvellanth 3"};
};

TEST_F(SdlOnX, TheWindowCoversTheWholeScreen) {
  SDL_Rect screen{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
  // Let the server place and size the window.
  for (int i = 0; i < 10; ++i) {
    engine_.FlipScreen();
    SDL_PumpEvents();
  }
  // Asked of the X server itself: SDL reports the size it asked for, not the one it got.
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(engine_.Window(), &wm));
  ASSERT_EQ(wm.subsystem, SDL_SYSWM_X11);
  XWindowAttributes attributes{};
  ASSERT_NE(XGetWindowAttributes(wm.info.x11.display, wm.info.x11.window, &attributes), 0);
  int x = -1, y = -1;
  Window child = 0;
  XTranslateCoordinates(wm.info.x11.display, wm.info.x11.window, attributes.root, 0, 0, &x, &y,
                        &child);
  EXPECT_EQ(x, screen.x);
  EXPECT_EQ(y, screen.y);
  EXPECT_EQ(attributes.width, screen.w);
  EXPECT_EQ(attributes.height, screen.h);
}

TEST_F(SdlOnX, PointerMovesArriveInFramePixels) {
  int width = 0, height = 0;
  SDL_GetWindowSize(engine_.Window(), &width, &height);
  const Letterbox box = FitFrame(width, height, 800, 600);
  // Start the pointer elsewhere: a warp to where it already stands reports no move.
  SDL_WarpMouseInWindow(engine_.Window(), box.x + 3, box.y + 3);
  for (int i = 0; i < 10; ++i) {
    engine_.FlipScreen();
    SDL_PumpEvents();
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_WarpMouseInWindow(engine_.Window(), box.x + static_cast<int>(600.5f * box.scale),
                        box.y + static_cast<int>(150.5f * box.scale));
  FirstMove events(engine_);
  SdlEventLoop loop(clock_);
  loop.Run(events, clock_.GetTickCount());
  ASSERT_TRUE(events.move.has_value());
  EXPECT_EQ(events.move->x, 600);
  EXPECT_EQ(events.move->y, 150);
}

}  // namespace
}  // namespace corv::engine
