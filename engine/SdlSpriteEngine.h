#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/FrameDamage.h"
#include "engine/FramePacer.h"
#include "engine/Letterbox.h"
#include "engine/MissingFiles.h"
#include "engine/RunPicture.h"
#include "engine/SpriteEngine.h"
#include "engine/TextCache.h"
#include "platform/TickClock.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace corv::engine {

class SdlFonts;
class SdlVideo;

// The sprite engine on SDL2. Sprites are composed in the screen's pixel format, each picture
// kept as the runs of pixels it shows (so transparent margins cost nothing and opaque insides
// are copied, not blended). Without a GPU the frame is the window's own pixels where the window
// is the frame's size, and is scaled onto them with its aspect kept otherwise; with one, it is
// a streaming texture that the renderer scales. Pictures are decoded once per file and key and
// shared by every sprite that loads them. The draws of a frame are recorded and composed at the
// flip, and only where they differ from the frame before: what stands still is not drawn again.
class SdlSpriteEngine final : public SpriteEngine {
 public:
  // Where SpriteHit finds the mouse pointer, in frame pixels.
  using PointerSource = std::function<FramePoint()>;

  // OpenDisplay takes the whole screen: a full-screen window on the desktop's own mode titled
  // `windowTitle`, drawn through the GPU where the OpenGL renderer is real hardware and through
  // SDL's software path otherwise; flips are paced to the display's refresh rate.
  SdlSpriteEngine(platform::TickClock& clock, std::string windowTitle);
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
  void SetCursorVisible(bool visible);
  // The display window once OpenDisplay has opened it; nullptr otherwise and when drawing into
  // a surface.
  SDL_Window* Window() const { return window_; }
  // How many picture files have been decoded so far.
  int PicturesDecoded() const { return decodes_; }
  // How many texts have been rasterised so far.
  int TextsRendered() const { return textRenders_; }
  // The picture files asked for that do not exist.
  const MissingFiles& Missing() const { return missing_; }

 private:
  using Picture = std::shared_ptr<const RunPicture>;
  using TextPicture = std::shared_ptr<SDL_Surface>;
  struct Sprite {
    std::map<int, Picture> frames;
    int current = 1;
    int rate = 0;
    std::uint32_t frameChanged = 0;
    int x = 0;
    int y = 0;
  };
  struct TextFont {
    std::string name = "Arial";
    int size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
  };

  Sprite* At(int sprite);
  const Picture* CurrentFrame(int sprite);
  Picture LoadPicture(std::string_view path, bool opaque);
  TextPicture RenderText(std::string_view text, int widthBudget, Colour colour);
  bool OpenWindow(int width, int height);
  bool OpenFrame(int width, int height);
  bool LockFrame();
  bool FrameCoversOutput() const;
  SDL_Surface* Output() const;
  bool BindOutput(int width, int height);
  void PresentThroughRenderer();
  void PresentOnOutput();
  void ShowScaled(SDL_Surface& output);
  void LoseFrame();
  static int ToFramePixels(void* engine, SDL_Event* event);
  PixelRect WholeFrame() const;
  FramePoint WindowPointer() const;
  void WaitForFlipSlot();
  void Close();
  void Record(DrawRecord::Kind kind, std::uint64_t slot, std::shared_ptr<const void> content,
              std::uint32_t fill, const PixelRect& place, bool coversFrame);
  void ComposeFrame();
  void ComposeBand(std::size_t firstRect, std::size_t endRect);
  std::size_t FirstShownDraw(int left, int right) const;
  void ComposeArea(const PixelRect& area, std::size_t fromDraw);
  static RunPicture::Columns OpaqueColumns(const DrawRecord& draw, int top, int bottom);
  void Replay(const DrawRecord& draw, const PixelRect& clip);
  void ForgetFrame();
  void DropDraws();
  bool FollowOutput();

  platform::TickClock& clock_;
  std::string windowTitle_;
  SDL_Surface* target_ = nullptr;
  PointerSource pointer_;
  bool cursorVisible_ = true;

  std::unique_ptr<SdlVideo> video_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  // Through a GPU renderer: the texture's pixels while it is locked for drawing, which is at
  // all times but the flip. Without: the output's pixels (direct_) or a surface of its own.
  SDL_Surface* frame_ = nullptr;
  bool direct_ = false;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool watching_ = false;
  SDL_Surface* output_ = nullptr;  // the window's surface or the target the frame was bound to
  void* outputPixels_ = nullptr;
  PixelTarget frameTarget_;
  std::optional<FramePacer> pacer_;

  std::vector<Sprite> sprites_;
  std::map<std::pair<std::string, bool>, Picture> pictures_;
  int decodes_ = 0;
  MissingFiles missing_;

  int textRenders_ = 0;
  TextFont font_;
  std::unique_ptr<SdlFonts> fonts_;
  TextCache<TextPicture> texts_{64};

  // This frame's draws and the last composed frame's, each with what keeps its picture alive
  // until the frame after has been compared with it.
  std::vector<DrawRecord> draws_;
  std::vector<std::shared_ptr<const void>> held_;
  std::vector<DrawRecord> shownDraws_;
  std::vector<std::shared_ptr<const void>> shownHeld_;
  std::vector<std::uint16_t> spriteDraws_;  // how often each sprite was drawn in this frame
  std::uint64_t textDraws_ = 0;
  std::uint64_t fillDraws_ = 0;
  FrameChanges changes_;
  std::optional<DamageGrid> damage_;
  std::vector<PixelRect> damageRects_;
  // The draws that touch the tile row being composed, and where each hides what lies under
  // it across the whole row.
  std::vector<const DrawRecord*> bandDraws_;
  std::vector<RunPicture::Columns> bandOpaque_;
  // The frame's pixels no longer hold the last composed frame (a new frame buffer): the next
  // frame is composed whole.
  bool frameLost_ = true;
};

}  // namespace corv::engine
