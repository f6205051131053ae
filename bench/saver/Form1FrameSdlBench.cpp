// One complete frame of the display, up to and including the flip, on SDL's software renderer
// at 800 x 600 with the generated pictures: every object switched on, every creature and dark
// fish on screen, the bubbles spread up the water, the message, the overlay and the calendar.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "EngineProbe.h"
#include "FakeServices.h"
#include "engine/SdlSpriteEngine.h"
#include "saver/Form1.h"
#include "saver/Scene.h"
#include "settings/Schema.h"

namespace {

using corv::saver::Form1;
using corv::saver::Int16;
using corv::testing::FakeStore;

// The first-run settings with every switch the frame reads turned on.
void EverythingOn(FakeStore& store) {
  corv::settings::SetRegistry(store);
  for (const char* key : {"ShowMessage", "Bubbles", "Calendar"})
    store.WriteSetting("Settings", key, "1");
  store.WriteSetting("Scenery", "ColorFish", "1");
  store.WriteSetting("Settings", "Message", "A quiet afternoon under water");
  for (int c = corv::saver::kFish1; c <= corv::saver::kCreatureCount; ++c)
    store.WriteSetting("Fish", corv::saver::RowOf(c).keys.show, "1");
  for (const corv::saver::SceneryObject& object : corv::saver::kScenery) {
    const corv::saver::SwitchKey& show = object.show;
    if (show.kind == corv::saver::SwitchKind::kNumber)
      store.WriteSetting(show.section, show.key, "1");
    if (show.kind == corv::saver::SwitchKind::kBoolean)
      store.WriteSetting(show.section, show.key, "True");
  }
}

// The bubbles as they stand once the streams have risen into the water; put back at every
// frame, or they would rise out of the picture during the run.
void SpreadBubbles(Form1& f, corv::engine::SpriteEngine& engine) {
  for (int i = 1; i <= 150; ++i) engine.SetSpriteY(f.Bubble2Sprite[i], 4 * i - 10);
  for (int i = 1; i <= 150; ++i) engine.SetSpriteY(f.Bubble4Sprite[i], 4 * i - 5);
  for (int i = 1; i <= 100; ++i) engine.SetSpriteY(f.Bubble6Sprite[i], 6 * i - 10);
  engine.SetSpriteY(f.BigBubble1Sprite, 300);
  engine.SetSpriteY(f.BigBubble2Sprite, 100);
}

// Swimmers go back to mid-screen between frames so that none leaves during the run.
void KeepEveryoneOnStage(Form1& f, corv::engine::SpriteEngine& engine) {
  for (int c = corv::saver::kFish1; c <= corv::saver::kTurtle; ++c) {
    f.Creature[c].Waiting = 0;
    engine.SetSpriteX(f.Creature[c].Sprite, 50 * c);
  }
  for (int k = 1; k <= 5; ++k) {
    f.Creature[corv::saver::DarkFish(k)].Waiting = 0;
    engine.SetSpriteX(f.Creature[corv::saver::DarkFish(k)].Sprite, 120 * k);
  }
}

void BM_Frame(benchmark::State& state) {
  corv::testing::Form1Fixture fx;
  EverythingOn(fx.store);
  using Screen = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Screen screen(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888),
                SDL_FreeSurface);
  corv::engine::SdlSpriteEngine engine(fx.ticks, screen.get(), [] {
    return corv::engine::FramePoint{-1, -1};
  });
  Form1 form({fx.store, engine, fx.sound, fx.modes, fx.ticks, fx.calendar, fx.seconds, fx.cursor,
              fx.screenSaver, fx.messages, fx.random, fx.windows, CORVELLANTH_BENCH_INSTALL_PATH});
  form.Form_Load();
  if (!form.Running() || corv::testing::EngineProbe::PicturesDecoded(engine) == 0) {
    state.SkipWithError("the display or its pictures did not load");
    return;
  }
  form.PlacementMode = "Custom";
  form.SelectedName = "Castle";
  // The few hundred writes that keep everyone on stage are timed with the frame: pausing the
  // clock for them would cost more than they do.
  for (auto _ : state) {
    KeepEveryoneOnStage(form, engine);
    SpreadBubbles(form, engine);
    fx.ticks.now += 16;  // every object is due, as at 60 frames a second
    form.TegoDDrw1_Frame();
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
