// Shows the generated scene full screen through the SDL engine and the display's event loop:
// bubbles rise, creatures animate, the calendar texts are drawn. Ends on a key press, a click
// or after the given number of seconds, and prints the frame rate and the CPU time it took.
//   engine_scene_demo [SECONDS]
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Scene.h"
#include "engine/SdlEventLoop.h"
#include "engine/SdlSpriteEngine.h"

namespace corv::engine {
namespace {

// Draws and moves the scene from the frame event and ends the run by clearing running_, which the
// loop can read through Running. It holds only a reference to the engine, so the engine must
// outlive it.
class Demo final : public DisplayEvents {
 public:
  Demo(SpriteEngine& engine, int seconds, int sprites)
      : engine_(engine), sprites_(sprites), seconds_(seconds) {}

  void TegoDDrw1_Frame() override {
    for (int sprite = 1; sprite <= sprites_; ++sprite) {
      // These bounds follow the creation order in Scene: 1 to 45 are scenery, 46 to 445 bubbles,
      // and 446 onwards creatures, dark fish and big bubbles. A change to the counts there must be
      // repeated here and in main.
      if (sprite > 45 && sprite <= 445) RiseBubble(sprite);
      if (sprite > 445 && engine_.FrameDue(sprite)) engine_.NextFrame(sprite);
      if (sprite > 445) engine_.MoveSpriteX(sprite, 1);
      // A creature picture is 150 wide, so at -150 it starts just outside the left edge and swims
      // in rather than popping up.
      if (engine_.GetSpriteX(sprite) > 800) engine_.SetSpriteX(sprite, -150);
      engine_.DrawSprite(sprite);
    }
    engine_.SetTextFont("Arial", 20, 1, false, false, false);
    engine_.DrawText("Welcome to the aquarium", 100, 1, Rgb(255, 255, 0));
    engine_.SetTextFont("Arial", 46, 30, false, false, false);
    // The black copy goes first, one pixel right and down, so the red one drawn over it gets a
    // shadow.
    engine_.DrawText("18", 741, 38, 0);
    engine_.SetTextFont("Arial", 46, 30, false, false, false);
    engine_.DrawText("18", 740, 37, Rgb(255, 0, 0));
    engine_.SetTextFont("Arial", 17, 30, false, false, false);
    engine_.DrawText(std::to_string(elapsed_) + " s", 720, 95, Rgb(0, 0, 255));
    engine_.FlipScreen();
    ++frames_;
  }
  void TegoDDrw1_MouseMove(int, int, int, int) override {}
  void TegoDDrw1_MouseDown(int, int, int, int) override { running_ = false; }
  void TegoDDrw1_MouseUp(int, int, int, int) override {}
  void TegoDDrw1_KeyDown(int, int) override { running_ = false; }
  void TimerTotal_Timer() override {
    // Counts timer calls, so the limit is in seconds only if the loop fires this once a second. A
    // limit of 0, which atoi also gives for text that is no number, ends the run at the first
    // call.
    if (++elapsed_ >= seconds_) running_ = false;
  }
  void TimerFish_Timer() override {}
  void Timer2_Timer() override {}
  void TimerApp_Timer() override {}
  bool Running() const override { return running_; }

  long Frames() const { return frames_; }

 private:
  void RiseBubble(int sprite) {
    engine_.MoveSpriteY(sprite, 2);
    // The largest rising bubble is 26 high, so below -30 it is wholly out of sight and the jump to
    // 600 goes unnoticed.
    if (engine_.GetSpriteY(sprite) < -30) engine_.SetSpriteY(sprite, 600);
  }

  SpriteEngine& engine_;
  int sprites_;
  int seconds_;
  int elapsed_ = 0;
  long frames_ = 0;
  bool running_ = true;
};

// User plus system time of the whole process since it began, so a caller needs the difference of
// two readings.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace
}  // namespace corv::engine

int main(int argc, char** argv) {
  using namespace corv::engine;
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  const Scene scene;
  corv::platform::MonotonicTickClock clock;
  SdlSpriteEngine engine(clock, "Corvellanth 3");
  engine.SetCursorVisible(false);
  if (!engine.OpenDisplay(800, 600, 32, "")) {
    std::fprintf(stderr, "The display cannot be opened.\n");
    return 1;
  }
  scene.Load(engine);
  // Only these sprites have more than one frame; scenery and small bubbles need no rate.
  for (int sprite = 446; sprite <= 464; ++sprite) engine.SetSpriteRate(sprite, 120);
  Demo demo(engine, seconds, static_cast<int>(scene.sprites.size()));
  // Read after the pictures are loaded, so that generating and loading them does not count towards
  // the CPU share.
  const double cpuBefore = CpuSeconds();
  const std::uint32_t start = clock.GetTickCount();
  SdlEventLoop loop(clock);
  loop.Run(demo, start);
  const double wall = (clock.GetTickCount() - start) / 1000.0;
  // The peak, unlike the CPU share, covers the whole life of the process, including the making and
  // loading of the pictures.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%ld frames in %.1f s: %.1f frames a second, %.0f%% of a core, peak %.0f MB\n",
              demo.Frames(), wall, demo.Frames() / wall, 100.0 * (CpuSeconds() - cpuBefore) / wall,
              usage.ru_maxrss / 1024.0);
  return 0;
}
