// The display's start and its scene on the SDL engine: opening the display, loading the 634
// picture frames of the 464 sprites, and composing one whole frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "EngineProbe.h"
#include "FakeClocks.h"
#include "Scene.h"
#include "engine/FrameScaler.h"
#include "engine/Letterbox.h"
#include "engine/SdlDisplayModes.h"
#include "engine/SdlSpriteEngine.h"

namespace corv::engine {
namespace {

const Scene& TheScene() {
  static const Scene scene;
  return scene;
}

using Screen = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Screen MakeScreen() {
  return Screen(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888),
                SDL_FreeSurface);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The survey, OpenDisplay and the first flip, as the display starts; closing is not timed.
void BM_DisplayStart(benchmark::State& state) {
  platform::MonotonicTickClock clock;
  for (auto _ : state) {
    auto modes = std::make_unique<SdlDisplayModes>();
    DisplayMode mode;
    for (int i = 0; modes->EnumDisplaySettings(i, mode); ++i) benchmark::DoNotOptimize(mode);
    benchmark::DoNotOptimize(modes->DesktopBits());
    auto engine = std::make_unique<SdlSpriteEngine>(clock, "Corvellanth 3");
    if (!engine->OpenDisplay(800, 600, 32, "")) {
      state.SkipWithError("no display");
      break;
    }
    engine->ClearScreen(0);
    engine->FlipScreen();
    state.PauseTiming();
    engine.reset();
    modes.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DisplayStart)->Unit(benchmark::kMillisecond);

void BM_LoadScene(benchmark::State& state) {
  const Scene& scene = TheScene();
  platform::MonotonicTickClock clock;
  Screen screen = MakeScreen();
  for (auto _ : state) {
    SdlSpriteEngine engine(clock, screen.get(), [] { return FramePoint{}; });
    engine.OpenDisplay(800, 600, 32, "");
    scene.Load(engine);
    benchmark::DoNotOptimize(testing::EngineProbe::PicturesDecoded(engine));
  }
  state.counters["sprites"] = static_cast<double>(scene.sprites.size());
  state.counters["frames"] = static_cast<double>(scene.FrameCount());
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// Every sprite of the scene and a few texts over a clear whose colour changes at every frame:
// nothing matches the frame before, so each is composed whole, as after a change of water.
void BM_ComposeWholeFrame(benchmark::State& state) {
  const Scene& scene = TheScene();
  testing::FakeTickClock clock;
  Screen screen = MakeScreen();
  SdlSpriteEngine engine(clock, screen.get(), [] { return FramePoint{}; });
  engine.OpenDisplay(800, 600, 32, "");
  scene.Load(engine);
  const int count = static_cast<int>(scene.sprites.size());
  Colour clear = 0;
  for (auto _ : state) {
    clear ^= 1;
    engine.ClearScreen(clear);
    for (int sprite = 1; sprite <= count; ++sprite) engine.DrawSprite(sprite);
    engine.SetTextFont("Arial", 14, 1, false, false, false);
    engine.DrawText("Welcome to the aquarium", 100, 1, Rgb(255, 255, 0));
    engine.SetTextFont("Arial", 46, 30, false, false, false);
    engine.DrawText("18", 15, 37, 0);
    engine.SetTextFont("Arial", 46, 30, false, false, false);
    engine.DrawText("18", 14, 36, Rgb(255, 0, 0));
    engine.SetTextFont("Arial", 17, 30, false, false, false);
    engine.DrawText("Friday", 21, 95, 0);
    engine.FlipScreen();
  }
  state.counters["draws"] = count;
}
BENCHMARK(BM_ComposeWholeFrame)->Unit(benchmark::kMillisecond);

// The whole 800 x 600 frame scaled onto a screen's frame area, as at a flip where all of it
// changed (a flip scales only what changed): 24-bit and 16-bit screens.
void BM_ScaleFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const bool sixteen = state.range(2) == 16;
  std::vector<std::uint32_t> frame(800 * 600);
  std::uint32_t seed = 1;
  for (std::uint32_t& p : frame) p = (seed = seed * 1664525u + 1013904223u) >> 8;
  const Letterbox box = FitFrame(width, height, 800, 600);
  const PixelRect place{box.x, box.y, box.x + box.width, box.y + box.height};
  const FrameScaler scaler(800, 600, place);
  const OutputFormat format = sixteen ? OutputFormat{2, 0xF800, 0x07E0, 0x001F} : OutputFormat{};
  std::vector<std::uint8_t> window(static_cast<std::size_t>(width) * height * 4);
  const OutputPixels out{window.data(), width, height, width * format.bytesPerPixel, format};
  for (auto _ : state) {
    scaler.Scale({frame.data(), 800, 600, 800}, place, out);
    benchmark::DoNotOptimize(window.data());
  }
  state.counters["ns_per_pixel"] = benchmark::Counter(
      static_cast<double>(box.width) * box.height * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScaleFrame)
    ->Args({1920, 1080, 24})
    ->Args({2560, 1440, 24})
    ->Args({1024, 768, 16})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corv::engine

int main(int argc, char** argv) {
  // Without a display the start is measured on SDL's dummy driver.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
