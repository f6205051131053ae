#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Letterbox.h"
#include "platform/TickClock.h"

namespace corv::engine {

// Positions stay within the 32-bit range however far a sprite is moved.
int MovedBy(int position, long long step);

// `point` lies inside the width x height rectangle whose top-left corner is at (x, y): the
// sprite hit test, wherever the sprite stands.
bool Covers(int x, int y, int width, int height, const FramePoint& point);

// The sprites of a sprite engine: for each its frames, the current one, its animation period
// and its place, with the rules of the sprite operations (numbered from 1 in creation order,
// frame periods on the tick clock, the wrap after the last frame, moves that saturate, nothing
// done for a number that names no sprite). `Frame` is what an engine keeps of a loaded picture.
template <typename Frame>
class SpriteTable {
 public:
  struct Sprite {
    std::map<int, Frame> frames;
    int current = 1;
    int rate = 0;
    std::uint32_t frameChanged = 0;
    int x = 0;
    int y = 0;
  };

  explicit SpriteTable(platform::TickClock& clock) : clock_(clock) {}

  int Create() {
    Sprite sprite;
    sprite.frameChanged = clock_.GetTickCount();
    sprites_.push_back(std::move(sprite));
    return static_cast<int>(sprites_.size());
  }
  int Count() const { return static_cast<int>(sprites_.size()); }

  // nullptr for a number that names no sprite.
  Sprite* At(int sprite) {
    if (sprite < 1 || sprite > Count()) return nullptr;
    return &sprites_[static_cast<std::size_t>(sprite - 1)];
  }
  const Sprite* At(int sprite) const { return const_cast<SpriteTable*>(this)->At(sprite); }

  // The sprite's current frame; nullptr when that frame was never loaded.
  const Frame* CurrentFrame(int sprite) const {
    const Sprite* s = At(sprite);
    if (!s) return nullptr;
    const auto frame = s->frames.find(s->current);
    return frame != s->frames.end() ? &frame->second : nullptr;
  }

  void LoadFrame(int sprite, int frame, Frame loaded) {
    Sprite* s = At(sprite);
    if (s && frame >= 1) s->frames[frame] = std::move(loaded);
  }
  void SetFrame(int sprite, int frame) {
    if (Sprite* s = At(sprite)) {
      s->current = frame;
      s->frameChanged = clock_.GetTickCount();
    }
  }
  void SetRate(int sprite, int rate) {
    if (Sprite* s = At(sprite)) s->rate = rate;
  }
  bool FrameDue(int sprite) const {
    const Sprite* s = At(sprite);
    if (!s) return false;
    const std::uint32_t elapsed = clock_.GetTickCount() - s->frameChanged;
    return s->rate <= 0 || elapsed >= static_cast<std::uint32_t>(s->rate);
  }
  // After the highest frame loaded comes frame 1.
  void NextFrame(int sprite) {
    Sprite* s = At(sprite);
    if (!s) return;
    const int last = s->frames.empty() ? 1 : s->frames.rbegin()->first;
    s->current = s->current >= last ? 1 : s->current + 1;
    s->frameChanged = clock_.GetTickCount();
  }
  void SetX(int sprite, int x) {
    if (Sprite* s = At(sprite)) s->x = x;
  }
  void SetY(int sprite, int y) {
    if (Sprite* s = At(sprite)) s->y = y;
  }
  void MoveX(int sprite, int dx) {
    if (Sprite* s = At(sprite)) s->x = MovedBy(s->x, dx);
  }
  // A positive dy moves up.
  void MoveY(int sprite, int dy) {
    if (Sprite* s = At(sprite)) s->y = MovedBy(s->y, -static_cast<long long>(dy));
  }
  int X(int sprite) const {
    const Sprite* s = At(sprite);
    return s ? s->x : 0;
  }
  int Y(int sprite) const {
    const Sprite* s = At(sprite);
    return s ? s->y : 0;
  }

 private:
  platform::TickClock& clock_;
  std::vector<Sprite> sprites_;
};

}  // namespace corv::engine
