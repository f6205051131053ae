#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/FrameComposer.h"
#include "engine/Letterbox.h"
#include "engine/SdlOutput.h"
#include "engine/SdlPictures.h"
#include "engine/SdlTexts.h"
#include "engine/SpriteEngine.h"
#include "engine/SpriteTable.h"
#include "platform/TickClock.h"

struct SDL_Surface;
struct SDL_Window;

namespace corv::engine {

// The sprite engine on SDL2: the sprite table, the pictures and texts the sprites and the frame
// draw, the frame composed where it changed, and the output that shows it. Sprites are composed
// in the screen's pixel format, each picture kept as the runs of pixels it shows (so transparent
// margins cost nothing and opaque insides are copied, not blended).
class SdlSpriteEngine final : public SpriteEngine {
 public:
  // Where SpriteHit finds the mouse pointer, in frame pixels.
  using PointerSource = std::function<FramePoint()>;

  // OpenDisplay takes the whole screen: a full-screen window on the desktop's own mode titled
  // `windowTitle` (see SdlOutput, also for `askFullScreen`); flips are paced to the display's
  // refresh rate.
  SdlSpriteEngine(platform::TickClock& clock, std::string windowTitle,
                  SdlOutput::FullScreenRequest askFullScreen = nullptr);
  // OpenDisplay draws into `target`, a surface the caller keeps alive, as into a window without
  // a GPU; no window opens and flips never wait. The pointer comes from `pointer`.
  SdlSpriteEngine(platform::TickClock& clock, SDL_Surface* target, PointerSource pointer);
  ~SdlSpriteEngine() override;
  SdlSpriteEngine(const SdlSpriteEngine&) = delete;
  SdlSpriteEngine& operator=(const SdlSpriteEngine&) = delete;

  // The display keeps its desktop mode: `bits` asks for no mode change.
  bool OpenDisplay(int width, int height, int bits, std::string_view unused) override;
  int CreateSprite() override;
  // Key -2: opaque. Any other key: a picture with an alpha channel keeps it; otherwise the
  // colour of its top-left pixel is transparent.
  void LoadSpriteFrame(int sprite, int frame, std::string_view path, int key) override;
  void SetSpriteFrame(int sprite, int frame) override;
  void SetSpriteRate(int sprite, int rate) override;
  bool FrameDue(int sprite) override;
  void NextFrame(int sprite) override;
  void SetSpriteX(int sprite, int x) override;
  void SetSpriteY(int sprite, int y) override;
  void MoveSpriteX(int sprite, int dx) override;
  void MoveSpriteY(int sprite, int dy) override;
  int GetSpriteX(int sprite) override;
  int GetSpriteY(int sprite) override;
  bool SpriteHit(int sprite) override;
  void ClearScreen(Colour colour) override;
  void DrawSprite(int sprite) override;
  // Weight 600 and above asks for a bold face; sizes are held to 1 .. 400 pixels.
  void SetTextFont(std::string_view name, int size, int weight, bool italic, bool underline,
                   bool strikeout) override;
  // Only as much of the text as can show on the frame is rendered; a text drawn again
  // unchanged is not rendered again.
  void DrawText(std::string_view text, int x, int y, Colour colour) override;
  void FlipScreen() override;

  // The mouse cursor over the display window; the state asked for before the window opens is
  // applied when it does. Give it to the cursor display count as its visibility callback.
  void SetCursorVisible(bool visible) { output_.SetCursorVisible(visible); }
  // The display window once OpenDisplay has opened it; nullptr otherwise and when drawing into
  // a surface.
  SDL_Window* Window() const { return output_.Window(); }
  // The picture files asked for that do not exist.
  const MissingFiles& Missing() const { return pictures_.Missing(); }

 private:
  friend struct testing::EngineProbe;  // counts the pictures' decodes and the texts' renders

  using Picture = SdlPictures::Picture;

  // A frame of a sprite: its picture as it is decoded, and once it has been waited for, the
  // picture itself (nullptr for one that did not load).
  struct Frame {
    SdlPictures::Decoding decoding;
    mutable std::optional<const Picture*> picture;
  };

  // The picture of the sprite's current frame, waited for if it is still being decoded; nullptr
  // for no sprite, no frame or a picture that did not load.
  const Picture* CurrentPicture(int sprite) const;

  SpriteTable<Frame> sprites_;
  PointerSource pointer_;
  SdlPictures pictures_;
  SdlTexts texts_;
  SdlOutput output_;
  std::optional<FrameComposer> composer_;
};

}  // namespace corv::engine
