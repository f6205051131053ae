#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DisplayModes.h"
#include "engine/SoundEngine.h"
#include "engine/SpriteEngine.h"

namespace corv::testing {

// A sprite engine that keeps real sprite positions and frames and logs every drawing call
// ("DrawSprite 12", "ClearScreen 0", "DrawText <text> 100 1 65535", "SetTextFont Arial 14",
// "FlipScreen").
class FakeSpriteEngine final : public engine::SpriteEngine {
 public:
  struct Frame {
    std::string path;
    int key = 0;
  };
  struct Sprite {
    std::map<int, Frame> frames;
    int current = 1;
    int rate = 0;
    int x = 0, y = 0;
  };
  struct Size {
    int width = 0, height = 0;
  };

  bool OpenDisplay(int width, int height, int bits, std::string_view) override {
    openCalls.push_back({width, height, bits});
    displayOpen = openResult;
    return openResult;
  }
  int CreateSprite() override {
    sprites.emplace_back();
    return static_cast<int>(sprites.size());
  }
  void LoadSpriteFrame(int s, int frame, std::string_view path, int key) override {
    if (Sprite* p = At(s)) p->frames[frame] = {std::string(path), key};
  }
  void SetSpriteFrame(int s, int frame) override {
    if (Sprite* p = At(s)) p->current = frame;
  }
  void SetSpriteRate(int s, int rate) override {
    if (Sprite* p = At(s)) p->rate = rate;
  }
  bool FrameDue(int s) override { return At(s) && framesDue; }
  void NextFrame(int s) override {
    if (Sprite* p = At(s)) {
      const int count = static_cast<int>(p->frames.size());
      p->current = p->current >= count ? 1 : p->current + 1;
    }
  }
  void SetSpriteX(int s, int v) override {
    if (Sprite* p = At(s)) p->x = v;
  }
  void SetSpriteY(int s, int v) override {
    if (Sprite* p = At(s)) p->y = v;
  }
  void MoveSpriteX(int s, int dx) override {
    if (Sprite* p = At(s)) p->x += dx;
  }
  void MoveSpriteY(int s, int dy) override {
    if (Sprite* p = At(s)) p->y -= dy;
  }
  int GetSpriteX(int s) override { return At(s) ? At(s)->x : 0; }
  int GetSpriteY(int s) override { return At(s) ? At(s)->y : 0; }
  bool SpriteHit(int s) override {
    const Sprite* p = At(s);
    if (!p) return false;
    const Size size = CurrentSize(*p);
    return mouseX >= p->x && mouseX < p->x + size.width && mouseY >= p->y &&
           mouseY < p->y + size.height;
  }
  void ClearScreen(engine::Colour colour) override {
    log.push_back("ClearScreen " + std::to_string(colour));
  }
  void DrawSprite(int s) override { log.push_back("DrawSprite " + std::to_string(s)); }
  void SetTextFont(std::string_view name, int size, int, bool, bool, bool) override {
    log.push_back("SetTextFont " + std::string(name) + " " + std::to_string(size));
  }
  void DrawText(std::string_view text, int x, int y, engine::Colour colour) override {
    log.push_back("DrawText " + std::string(text) + " " + std::to_string(x) + " " +
                  std::to_string(y) + " " + std::to_string(colour));
  }
  void FlipScreen() override { log.push_back("FlipScreen"); }

  Sprite* At(int s) {
    return s >= 1 && s <= static_cast<int>(sprites.size()) ? &sprites[s - 1] : nullptr;
  }
  const Sprite* At(int s) const {
    return s >= 1 && s <= static_cast<int>(sprites.size()) ? &sprites[s - 1] : nullptr;
  }
  // The picture of the sprite's current frame, or "" when it has none.
  std::string CurrentPath(int s) const {
    const Sprite* p = At(s);
    if (!p) return {};
    auto it = p->frames.find(p->current);
    return it == p->frames.end() ? std::string() : it->second.path;
  }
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
  bool framesDue = false;
  int mouseX = -10000, mouseY = -10000;
  Size defaultSize{10, 10};
  std::map<std::string, Size> pictureSizes;  // by the path given to LoadSpriteFrame
  std::vector<OpenCall> openCalls;
  std::vector<Sprite> sprites;
  std::vector<std::string> log;
};

// A sound engine that logs every call ("LoadSound <path>", "StartSound 1", "FreeSound 0").
class FakeSoundEngine final : public engine::SoundEngine {
 public:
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
  bool EnumDisplaySettings(int index, engine::DisplayMode& mode) override {
    if (index < 0 || index >= static_cast<int>(modes.size())) return false;
    mode = modes[index];
    return true;
  }

  int desktopBits = 32, desktopWidth = 1024, desktopHeight = 768;
  std::vector<engine::DisplayMode> modes{{640, 480, 32}, {800, 600, 32}, {1024, 768, 32}};
};

}  // namespace corv::testing
