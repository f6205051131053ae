#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DisplayModes.h"
#include "engine/SoundEngine.h"
#include "engine/SpriteEngine.h"
#include "engine/SpriteTable.h"
#include "platform/TickClock.h"

namespace corv::testing {

// A sprite engine that keeps its sprites in the engine's own sprite table (positions, frames,
// frame periods on `clock`) and logs every drawing call ("DrawSprite 12", "ClearScreen 0",
// "DrawText <text> 100 1 65535", "SetTextFont Arial 14", "FlipScreen").
class FakeSpriteEngine final : public engine::SpriteEngine {
 public:
  struct Frame {
    std::string path;
    int key = 0;
  };
  using Sprites = engine::SpriteTable<Frame>;
  using Sprite = Sprites::Sprite;
  struct Size {
    int width = 0, height = 0;
  };

  explicit FakeSpriteEngine(platform::TickClock& clock) : sprites(clock) {}

  // The request is recorded before the result is applied, so a refused open is still in openCalls.
  // A refusal after a success turns displayOpen back to false.
  bool OpenDisplay(int width, int height, int bits, std::string_view) override {
    openCalls.push_back({width, height, bits});
    displayOpen = openResult;
    return openResult;
  }
  int CreateSprite() override { return sprites.Create(); }
  void LoadSpriteFrame(int s, int frame, std::string_view path, int key) override {
    sprites.LoadFrame(s, frame, {std::string(path), key});
  }
  void SetSpriteFrame(int s, int frame) override { sprites.SetFrame(s, frame); }
  void SetSpriteRate(int s, int rate) override { sprites.SetRate(s, rate); }
  bool FrameDue(int s) override { return sprites.FrameDue(s); }
  void NextFrame(int s) override { sprites.NextFrame(s); }
  void SetSpriteX(int s, int v) override { sprites.SetX(s, v); }
  void SetSpriteY(int s, int v) override { sprites.SetY(s, v); }
  void MoveSpriteX(int s, int dx) override { sprites.MoveX(s, dx); }
  void MoveSpriteY(int s, int dy) override { sprites.MoveY(s, dy); }
  int GetSpriteX(int s) override { return sprites.X(s); }
  int GetSpriteY(int s) override { return sprites.Y(s); }
  // Tests the mouse point against the sprite's position and the size of its current frame: at 100,
  // 50 with the default size, Covers gets a 10 by 10 rectangle there. When At finds no sprite, the
  // answer is false.
  bool SpriteHit(int s) override {
    const Sprite* p = At(s);
    if (!p) return false;
    const Size size = CurrentSize(*p);
    return engine::Covers(p->x, p->y, size.width, size.height, {mouseX, mouseY});
  }
  void ClearScreen(engine::Colour colour) override {
    log.push_back("ClearScreen " + std::to_string(colour));
  }
  // The number is logged without asking the table, so the line does not prove that the sprite
  // exists or has a frame.
  void DrawSprite(int s) override { log.push_back("DrawSprite " + std::to_string(s)); }
  // The unnamed number and the three flags are not logged, so calls that differ only in them look
  // the same.
  void SetTextFont(std::string_view name, int size, int, bool, bool, bool) override {
    log.push_back("SetTextFont " + std::string(name) + " " + std::to_string(size));
  }
  void DrawText(std::string_view text, int x, int y, engine::Colour colour) override {
    log.push_back("DrawText " + std::string(text) + " " + std::to_string(x) + " " +
                  std::to_string(y) + " " + std::to_string(colour));
  }
  void FlipScreen() override { log.push_back("FlipScreen"); }

  Sprite* At(int s) { return sprites.At(s); }
  const Sprite* At(int s) const { return sprites.At(s); }
  // The picture of the sprite's current frame, or "" when it has none.
  std::string CurrentPath(int s) const {
    const Frame* frame = sprites.CurrentFrame(s);
    return frame ? frame->path : std::string();
  }
  // Two lookups: the current frame number gives the path, and the path gives the size. No such
  // frame means 0 by 0; a path not in pictureSizes, which must match exactly, means defaultSize.
  Size CurrentSize(const Sprite& p) const {
    auto it = p.frames.find(p.current);
    if (it == p.frames.end()) return {};
    auto size = pictureSizes.find(it->second.path);
    return size == pictureSizes.end() ? defaultSize : size->second;
  }

  struct OpenCall {
    int width, height, bits;
  };
  bool openResult = true;
  bool displayOpen = false;
  int mouseX = -10000, mouseY = -10000;
  Size defaultSize{10, 10};
  std::map<std::string, Size> pictureSizes;  // by the path given to LoadSpriteFrame
  std::vector<OpenCall> openCalls;
  Sprites sprites;
  std::vector<std::string> log;
};

// A sound engine that logs every call ("LoadSound <path>", "StartSound 1", "FreeSound 0").
class FakeSoundEngine final : public engine::SoundEngine {
 public:
  // Successive loads return the same number until loadResult is changed, so a test that must tell
  // two buffers apart sets it between loads.
  std::int16_t LoadSound(std::string_view path) override {
    log.push_back("LoadSound " + std::string(path));
    return loadResult;
  }
  void FreeSound(int b) override { log.push_back("FreeSound " + std::to_string(b)); }
  void StartSound(int b) override { log.push_back("StartSound " + std::to_string(b)); }
  void StopSound(int b) override { log.push_back("StopSound " + std::to_string(b)); }
  void StopAllSounds() override { log.push_back("StopAllSounds"); }
  void SetSoundVolume(int b, int v) override {
    log.push_back("SetSoundVolume " + std::to_string(b) + " " + std::to_string(v));
  }
  void SetSoundPan(int b, int p) override {
    log.push_back("SetSoundPan " + std::to_string(b) + " " + std::to_string(p));
  }

  std::int16_t loadResult = 1;
  std::vector<std::string> log;
};

// Scripted display modes.
class FakeDisplayModes final : public engine::DisplayModeSource {
 public:
  int DesktopBits() override { return desktopBits; }
  int DesktopWidth() override { return desktopWidth; }
  int DesktopHeight() override { return desktopHeight; }
  // Indexes count from 0, and false marks the end with mode left untouched: the three default
  // modes answer 0 to 2, and 3 fails.
  bool EnumDisplaySettings(int index, engine::DisplayMode& mode) override {
    if (index < 0 || index >= static_cast<int>(modes.size())) return false;
    mode = modes[index];
    return true;
  }

  int desktopBits = 32, desktopWidth = 1024, desktopHeight = 768;
  std::vector<engine::DisplayMode> modes{{640, 480, 32}, {800, 600, 32}, {1024, 768, 32}};
};

}  // namespace corv::testing
