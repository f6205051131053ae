#pragma once

#include <cstdint>
#include <string_view>

namespace corv::engine {

// A colour as red + 256 x green + 65536 x blue.
using Colour = std::int32_t;

constexpr Colour Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Frame keys of LoadSpriteFrame.
constexpr int kKeyTransparent = -1;  // alpha channel, or the top-left pixel's colour is clear
constexpr int kKeyOpaque = -2;

// The full-screen sprite engine the display draws with. Positions are pixels of the
// 800 x 600 frame, origin top left, Y downwards. Sprites are numbered 1, 2, 3 ... in the
// order they are created. An operation on a number that names no sprite does nothing
// (reads give 0 / false).
class SpriteEngine {
 public:
  virtual ~SpriteEngine() = default;

  // True: the display is open full screen and sprites may be created.
  virtual bool OpenDisplay(int width, int height, int bits, std::string_view unused) = 0;
  virtual int CreateSprite() = 0;
  // Loads a picture file as frame `frame` (1 to N) of the sprite. A picture that cannot be
  // loaded leaves an empty frame: it draws nothing, is 0 x 0 and is never hit.
  virtual void LoadSpriteFrame(int sprite, int frame, std::string_view path, int key) = 0;
  virtual void SetSpriteFrame(int sprite, int frame) = 0;
  // The frame period in milliseconds: a larger value animates more slowly.
  virtual void SetSpriteRate(int sprite, int rate) = 0;
  // True once the period has passed since the frame last changed.
  virtual bool FrameDue(int sprite) = 0;
  // Moves to the next frame; after the last, back to frame 1.
  virtual void NextFrame(int sprite) = 0;
  virtual void SetSpriteX(int sprite, int x) = 0;
  virtual void SetSpriteY(int sprite, int y) = 0;
  // X + dx.
  virtual void MoveSpriteX(int sprite, int dx) = 0;
  // Y - dy: a positive dy moves up.
  virtual void MoveSpriteY(int sprite, int dy) = 0;
  virtual int GetSpriteX(int sprite) = 0;
  virtual int GetSpriteY(int sprite) = 0;
  // The mouse pointer lies inside the rectangle of the sprite's current frame.
  virtual bool SpriteHit(int sprite) = 0;
  virtual void ClearScreen(Colour colour) = 0;
  virtual void DrawSprite(int sprite) = 0;
  // Sets the font of the next DrawText; size is the text height in pixels.
  virtual void SetTextFont(std::string_view name, int size, int weight, bool italic, bool underline,
                           bool strikeout) = 0;
  virtual void DrawText(std::string_view text, int x, int y, Colour colour) = 0;
  // Shows the frame built since the last flip.
  virtual void FlipScreen() = 0;
};

}  // namespace corv::engine
