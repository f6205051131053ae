#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/FrameDamage.h"
#include "engine/FramePacer.h"
#include "engine/FrameScaler.h"
#include "engine/Letterbox.h"
#include "engine/RunPicture.h"
#include "engine/WaterBars.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace corv::engine {

class SdlVideo;

// Where the frame shows: a full-screen window, or a surface the caller keeps. It owns the frame's
// pixels, shows them at each flip and paces the flips to the display's refresh rate. Without a
// GPU the frame is the window's own pixels where the window has the frame's size and format;
// otherwise the flip scales (bilinear, in the window's own pixel format) only the parts of the
// frame that changed onto the window and sends only those to the display. With a GPU the frame
// is a streaming texture that the renderer scales. Around the frame, where the window's shape
// differs, the bars show the frame's base (its water) blurred and darkened; their picture is made
// only when that base changes, and without a GPU they are drawn only when it, the window's size
// or its pixels change, or the window is exposed.
class SdlOutput {
 public:
  // Asks the window system itself to show a window full screen from the moment it first shows;
  // false where it cannot.
  using FullScreenRequest = std::function<bool(SDL_Window*)>;

  // Open takes the whole screen: a full-screen window on the desktop's own mode titled
  // `windowTitle`, drawn through the GPU where the OpenGL renderer is real hardware and through
  // SDL's software path otherwise. SDL's own way to full screen waits up to a tenth of a second
  // for a window manager that may not be there; `askFullScreen`, when given, is tried first.
  SdlOutput(std::string windowTitle, FullScreenRequest askFullScreen);
  // Open shows the frame on `target`, a surface the caller keeps alive, as on a window without
  // a GPU; no window opens and flips never wait.
  explicit SdlOutput(SDL_Surface* target);
  ~SdlOutput();
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // A frame of width x height pixels, black. False when nothing can show it.
  bool Open(int width, int height);
  bool IsOpen() const { return frame_ != nullptr; }

  // The frame's pixels, ready to be drawn into; nullopt when there are none (a frame that can
  // no longer be bound to the window's pixels is lost for good). `fresh` says that they no
  // longer hold what was last shown (the window's pixels were made anew).
  struct FramePixels {
    PixelTarget pixels;
    bool fresh = false;
  };
  std::optional<FramePixels> BeginFlip();
  // Shows the frame, once the flip slot has come: `changed` are the areas of the frame that may
  // differ from the frame shown before, `base` the frame's bottom draw when it covers the frame.
  void Present(const std::vector<PixelRect>& changed, const DrawRecord* base);

  // The mouse pointer over the window in frame pixels; (-1, -1) without a window.
  FramePoint Pointer() const;
  // The mouse cursor over the window; the state asked for before the window opens is applied
  // when it does.
  void SetCursorVisible(bool visible);
  SDL_Window* Window() const { return window_; }

 private:
  bool OpenWindow(int width, int height);
  bool OpenTexture(int width, int height);
  bool LockFrame();
  SDL_Surface* Output() const;
  bool BindOutput(int width, int height);
  bool FollowOutput();
  bool FollowBase(const DrawRecord* base);
  const BarsPicture& Bars();
  void PresentThroughRenderer(bool barsChanged);
  void PresentOnOutput(const std::vector<PixelRect>& changed, bool barsChanged);
  OutputPixels Pixels() const;
  void ShowWhole(const OutputPixels& pixels);
  void ShowChanged(const OutputPixels& pixels, const std::vector<PixelRect>& changed);
  void Send(bool whole);
  void WaitForFlipSlot();
  void SetFrame(SDL_Surface* frame);
  // Gives up the frame's pixels after a failure, saying why.
  void Lose();
  static int WatchWindow(void* output, SDL_Event* event);
  void Close();

  std::string windowTitle_;
  FullScreenRequest askFullScreen_;
  SDL_Surface* target_ = nullptr;
  bool cursorVisible_ = true;

  std::unique_ptr<SdlVideo> video_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* barsTexture_ = nullptr;
  // Through a GPU renderer: the texture's pixels while it is locked for drawing, which is at
  // all times but the flip. Without: the output's pixels (direct_) or a surface of its own.
  SDL_Surface* frame_ = nullptr;
  PixelTarget framePixels_;
  bool fresh_ = true;
  bool direct_ = false;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool watching_ = false;
  SDL_Surface* output_ = nullptr;  // the window's surface or the target the frame was bound to
  void* outputPixels_ = nullptr;
  // A window surface whose pixels are neither 2 nor 4 bytes is scaled onto through this one.
  SDL_Surface* staging_ = nullptr;
  std::optional<FrameScaler> scaler_;
  // The bars: what they show and where, and whether the whole window must be sent at the next
  // flip (new pixels, new bars, or the window was exposed).
  std::optional<DrawRecord> barsBase_;
  std::optional<BarsPicture> bars_;
  std::optional<FrameScaler> barsScaler_;
  bool sendWhole_ = true;
  std::vector<SDL_Rect> sent_;
  std::optional<FramePacer> pacer_;
};

}  // namespace corv::engine
