// The frame's own work, the blocks and movers of every object, with an engine that only
// keeps positions: what the display's logic adds on top of composing the picture.
#include <benchmark/benchmark.h>

#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"
#include "saver/Scene.h"

namespace {

using corv::saver::Form1;
using corv::saver::Int16;

class PositionsOnlyEngine final : public corv::engine::SpriteEngine {
 public:
  bool OpenDisplay(int, int, int, std::string_view) override { return true; }
  int CreateSprite() override {
    sprites_.push_back({});
    return static_cast<int>(sprites_.size());
  }
  void LoadSpriteFrame(int, int, std::string_view, int) override {}
  void SetSpriteFrame(int, int) override {}
  void SetSpriteRate(int, int) override {}
  bool FrameDue(int) override { return false; }
  void NextFrame(int) override {}
  void SetSpriteX(int s, int v) override { At(s).x = v; }
  void SetSpriteY(int s, int v) override { At(s).y = v; }
  void MoveSpriteX(int s, int dx) override { At(s).x += dx; }
  void MoveSpriteY(int s, int dy) override { At(s).y -= dy; }
  int GetSpriteX(int s) override { return At(s).x; }
  int GetSpriteY(int s) override { return At(s).y; }
  bool SpriteHit(int) override { return false; }
  void ClearScreen(corv::engine::Colour) override {}
  void DrawSprite(int s) override { benchmark::DoNotOptimize(At(s)); }
  void SetTextFont(std::string_view, int, int, bool, bool, bool) override {}
  void DrawText(std::string_view text, int, int, corv::engine::Colour) override {
    benchmark::DoNotOptimize(text.data());
  }
  void FlipScreen() override {}

 private:
  struct Place {
    int x = 0, y = 0;
  };
  Place& At(int s) { return sprites_[static_cast<std::size_t>(s - 1)]; }
  std::vector<Place> sprites_;
};

// Every object switched on, every creature and dark fish swimming in mid-screen, the
// bubbles spread up the screen, the message, the overlay and the calendar shown.
void EverythingOn(Form1& f, corv::engine::SpriteEngine& engine) {
  const auto make = [&engine](int x, int y) {
    const int s = engine.CreateSprite();
    engine.SetSpriteX(s, x);
    engine.SetSpriteY(s, y);
    return s;
  };
  for (const corv::saver::SceneryObject& object : corv::saver::kScenery) {
    object.fields.sprite(f) = make(300, 400);
    if (object.fields.show)
      object.fields.show(f) = object.show.kind == corv::saver::SwitchKind::kBoolean ? -1 : 1;
  }
  for (int i = 1; i <= 150; ++i) f.Bubble2Sprite[i] = make(55, 4 * i);
  for (int i = 1; i <= 150; ++i) f.Bubble4Sprite[i] = make(60, 4 * i);
  for (int i = 1; i <= 100; ++i) f.Bubble6Sprite[i] = make(55, 6 * i);
  f.BigBubble1Sprite = static_cast<Int16>(make(15, 400));
  f.BigBubble2Sprite = static_cast<Int16>(make(15, 1000));
  for (int c = corv::saver::kFish1; c <= corv::saver::kTurtle; ++c) {
    corv::saver::CreatureState& cs = f.Creature[c];
    cs.Sprite = make(400, 40 * c);
    cs.Show = 1;
    cs.Behaviour = 1;
  }
  for (int k = 1; k <= 5; ++k) f.Creature[corv::saver::DarkFish(k)].Sprite = make(400, 50 * k);

  for (Int16* s : {&f.ShowMessage, &f.ColorFish, &f.Calendar, &f.Bubbles}) *s = 1;
  f.Bottom = "1";
  f.WaterType = "1";
  f.Message = "A quiet afternoon under water";
  f.FontSizeMsg = 14;
  f.PlacementMode = "Custom";
  f.SelectedName = "Castle";
  f.CalPos = 0;
}

// Swimmers go back to mid-screen between frames so that none leaves during the run.
void KeepEveryoneOnStage(Form1& f, corv::engine::SpriteEngine& engine) {
  for (int c = corv::saver::kFish1; c <= corv::saver::kLastCreature; ++c) {
    f.Creature[c].Waiting = 0;
    engine.SetSpriteX(f.Creature[c].Sprite, 400);
  }
}

void BM_FrameLogic(benchmark::State& state) {
  corv::testing::Form1Fixture fx;
  PositionsOnlyEngine engine;
  Form1 form({fx.store, engine, fx.sound, fx.modes, fx.ticks, fx.calendar, fx.seconds, fx.cursor,
              fx.screenSaver, fx.messages, fx.random, fx.windows, "/install/"});
  EverythingOn(form, engine);
  // The few writes that keep everyone on stage are timed with the frame: pausing the clock
  // for them would cost more than they do.
  for (auto _ : state) {
    KeepEveryoneOnStage(form, engine);
    fx.ticks.now += 16;  // every object is due, as at 60 frames a second
    form.TegoDDrw1_Frame();
  }
}
BENCHMARK(BM_FrameLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
