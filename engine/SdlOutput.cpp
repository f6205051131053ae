#include "engine/SdlOutput.h"

#include <SDL.h>

#include <filesystem>
#include <thread>

#include "engine/RendererChoice.h"
#include "engine/SdlFormats.h"
#include "engine/SdlVideo.h"

namespace corv::engine {
namespace {

constexpr int kGlRenderer = 0x1F01;  // GL_RENDERER

// A machine without a GPU render node can only rasterise OpenGL in software; knowing that
// spares the probe below (a tenth of a second on such a machine).
bool HasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

// Asks a throw-away OpenGL context which rasteriser draws: only real hardware is worth the
// GL path, a software rasteriser costs more CPU than SDL's own software renderer.
bool OpenGlIsHardware() {
  if (!HasRenderNode()) return false;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  bool hardware = false;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    hardware = name && !IsSoftwareRasteriser(reinterpret_cast<const char*>(name));
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return hardware;
}

// The window events after which the window's pixels must all be sent again.
bool ShowsAnew(Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return true;
    default:
      return false;
  }
}

}  // namespace

SdlOutput::SdlOutput(std::string windowTitle, FullScreenRequest askFullScreen)
    : windowTitle_(std::move(windowTitle)), askFullScreen_(std::move(askFullScreen)) {}

SdlOutput::SdlOutput(SDL_Surface* target) : target_(target) {}

SdlOutput::~SdlOutput() { Close(); }

// Mouse positions become frame pixels as they are queued, held to the frame: a press in a bar
// lands on the frame's edge. A window that was exposed, or whose size changed, is sent whole at
// the next flip. Events other threads queue (the audio device's) are left alone at once.
int SdlOutput::WatchWindow(void* output, SDL_Event* event) {
  auto& self = *static_cast<SdlOutput*>(output);
  const bool moved = event->type == SDL_MOUSEMOTION;
  const bool pressed = event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP;
  if (!moved && !pressed && event->type != SDL_WINDOWEVENT) return 1;
  const Uint32 window = self.window_ ? SDL_GetWindowID(self.window_) : 0;
  if (event->type == SDL_WINDOWEVENT) {
    if (event->window.windowID == window && ShowsAnew(event->window.event)) {
      self.sendWhole_ = true;
    }
    return 1;
  }
  int width = 0, height = 0;
  if (window) SDL_GetWindowSize(self.window_, &width, &height);
  const Letterbox box = FitFrame(width, height, self.frameWidth_, self.frameHeight_);
  if (moved && event->motion.windowID == window) {
    const FramePoint at = WindowToFrame(box, event->motion.x, event->motion.y);
    event->motion.x = at.x;
    event->motion.y = at.y;
    event->motion.xrel = static_cast<Sint32>(static_cast<float>(event->motion.xrel) / box.scale);
    event->motion.yrel = static_cast<Sint32>(static_cast<float>(event->motion.yrel) / box.scale);
  } else if (pressed && event->button.windowID == window) {
    const FramePoint at = WindowToFrame(box, event->button.x, event->button.y);
    event->button.x = at.x;
    event->button.y = at.y;
  }
  return 1;
}

void SdlOutput::Close() {
  if (watching_) SDL_DelEventWatch(WatchWindow, this);
  watching_ = false;
  SetFrame(nullptr);
  if (staging_) SDL_FreeSurface(staging_);
  if (barsTexture_) SDL_DestroyTexture(barsTexture_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  staging_ = nullptr;
  barsTexture_ = nullptr;
  output_ = nullptr;
  outputPixels_ = nullptr;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  scaler_.reset();
  barsScaler_.reset();
  barsBase_.reset();
  bars_.reset();
  pacer_.reset();
  video_.reset();
}

bool SdlOutput::Open(int width, int height) {
  if (frame_) return true;
  if (width <= 0 || height <= 0) return false;
  frameWidth_ = width;
  frameHeight_ = height;
  if (!target_ && !OpenWindow(width, height)) {
    Close();
    return false;
  }
  const bool opened = renderer_ ? OpenTexture(width, height) : BindOutput(width, height);
  if (!opened) {
    Close();
    return false;
  }
  SDL_FillRect(frame_, nullptr, SDL_MapRGB(frame_->format, 0, 0, 0));
  if (window_) {
    SDL_AddEventWatch(WatchWindow, this);
    watching_ = true;
  }
  return true;
}

bool SdlOutput::OpenWindow(int width, int height) {
  video_ = std::make_unique<SdlVideo>();
  if (!video_->Ok()) return false;
  const bool gpu = OpenGlIsHardware();
  if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The window starts at the desktop's place and size: without a window manager to make it
  // full screen (a bare X server) it still covers the desktop.
  SDL_Rect desktop{0, 0, width, height};
  SDL_GetDisplayBounds(0, &desktop);
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | (gpu ? SDL_WINDOW_OPENGL : 0);
  window_ =
      SDL_CreateWindow(windowTitle_.c_str(), desktop.x, desktop.y, desktop.w, desktop.h, flags);
  if (!window_) return false;
  if (!askFullScreen_ || !askFullScreen_(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  SDL_ShowWindow(window_);
  // Without a GPU the frame goes to the window's own pixels, which SDL hands to the X server
  // as they are; a renderer would only add a copy of the frame.
  if (gpu) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) return false;
  }
  SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);

  SDL_DisplayMode mode{};
  const int refresh = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  SDL_RendererInfo info{};
  // The software renderer lists vsync among what it can do but never waits for the display.
  const bool vsync = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
                     (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // With vsync the present itself waits for the display; the pacer only keeps a broken vsync
  // from running faster than the display, so it leaves the vsync wait some room.
  const FramePacer::Clock::duration period = FramePacer::PeriodForRate(refresh);
  pacer_.emplace(vsync ? period * 9 / 10 : period);
  return true;
}

// The renderer scales the frame's texture with linear filtering onto the frame's area.
bool SdlOutput::OpenTexture(int width, int height) {
  texture_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  return texture_ && SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear) == 0 && LockFrame();
}

SDL_Surface* SdlOutput::Output() const { return target_ ? target_ : SDL_GetWindowSurface(window_); }

void SdlOutput::SetFrame(SDL_Surface* frame) {
  if (frame_) SDL_FreeSurface(frame_);
  frame_ = frame;
  framePixels_ = frame ? PixelTarget{static_cast<std::uint32_t*>(frame->pixels), frame->w, frame->h,
                                     frame->pitch / static_cast<int>(sizeof(Uint32))}
                       : PixelTarget{};
  fresh_ = true;
}

// Without a renderer the frame is the output's own pixels when the output has the frame's size
// and format, so that nothing needs copying at the flip; otherwise it is a surface of its own
// that the flip scales onto the output. The output's pixels are written directly where they are
// 2 or 4 bytes, through a surface of the frame's format otherwise.
bool SdlOutput::BindOutput(int width, int height) {
  SDL_Surface* output = Output();
  if (!output) return false;
  direct_ = output->w == width && output->h == height && output->format->format == kFrameFormat &&
            !SDL_MUSTLOCK(output);
  SetFrame(direct_ ? SDL_CreateRGBSurfaceWithFormatFrom(output->pixels, width, height, 32,
                                                        output->pitch, kFrameFormat)
                   : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFrameFormat));
  output_ = output;
  outputPixels_ = output->pixels;
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  const int bytes = output->format->BytesPerPixel;
  if (!direct_ && bytes != 2 && bytes != 4) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, output->w, output->h, 32, kFrameFormat);
    if (!staging_) return false;
  }
  const Letterbox box = FitFrame(output->w, output->h, width, height);
  scaler_.emplace(width, height, PixelRect{box.x, box.y, box.x + box.width, box.y + box.height});
  barsScaler_.reset();
  sendWhole_ = true;
  return frame_ != nullptr;
}

// Drawing goes straight into the texture's own pixels, which spares the flip a copy of the
// frame. The renderers keep a streaming texture's pixels from one lock to the next, so what was
// drawn before a flip is still there after it.
bool SdlOutput::LockFrame() {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  if (frame_ && frame_->pixels == pixels && frame_->pitch == pitch) return true;
  int width = 0, height = 0;
  SDL_QueryTexture(texture_, nullptr, nullptr, &width, &height);
  SetFrame(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, kFrameFormat));
  return frame_ != nullptr;
}

std::optional<SdlOutput::FramePixels> SdlOutput::BeginFlip() {
  if (!frame_) return std::nullopt;
  if (!renderer_ && !FollowOutput()) {
    Lose();
    return std::nullopt;
  }
  const FramePixels pixels{framePixels_, fresh_};
  fresh_ = false;
  return pixels;
}

// The window's pixels are made anew when its size changes; the frame is then bound to the new
// ones before it is composed.
bool SdlOutput::FollowOutput() {
  SDL_Surface* output = Output();
  const bool moved = !output || output != output_ || output->pixels != outputPixels_;
  return !moved || BindOutput(frame_->w, frame_->h);
}

void SdlOutput::Present(const std::vector<PixelRect>& changed, const DrawRecord* base) {
  const bool barsChanged = FollowBase(base);
  if (renderer_) {
    PresentThroughRenderer(barsChanged);
  } else {
    PresentOnOutput(changed, barsChanged);
  }
}

// The bars follow the frame's base; a frame without an opaque base leaves them as they are, and
// before the first base they are black. True when the base changed.
bool SdlOutput::FollowBase(const DrawRecord* base) {
  if (!base && barsBase_) return false;
  const DrawRecord shown = base ? *base : DrawRecord{0, Fill{0}, {}, true};
  if (barsBase_ && shown.what == barsBase_->what && shown.place == barsBase_->place) return false;
  barsBase_ = shown;
  bars_.reset();
  barsScaler_.reset();
  return true;
}

// Made only where bars show: a window of the frame's own shape has none.
const BarsPicture& SdlOutput::Bars() {
  if (!bars_) bars_ = MakeBarsPicture(*barsBase_, frameWidth_, frameHeight_);
  return *bars_;
}

void SdlOutput::PresentOnOutput(const std::vector<PixelRect>& changed, bool barsChanged) {
  if (barsChanged) sendWhole_ = true;
  const bool whole = sendWhole_;
  SDL_Surface* drawn = staging_ ? staging_ : output_;
  const bool locked = SDL_MUSTLOCK(drawn) && SDL_LockSurface(drawn) == 0;
  if (SDL_MUSTLOCK(drawn) && !locked) return;
  const OutputPixels pixels = Pixels();
  if (whole) {
    ShowWhole(pixels);
  } else {
    ShowChanged(pixels, changed);
  }
  if (locked) SDL_UnlockSurface(drawn);
  if (staging_) {
    for (SDL_Rect& rect : sent_) SDL_BlitSurface(staging_, &rect, output_, &rect);
  }
  sendWhole_ = false;
  WaitForFlipSlot();
  Send(whole);
}

// The pixels the flip writes: the output's own, or those of the staging surface.
OutputPixels SdlOutput::Pixels() const {
  const SDL_Surface& drawn = staging_ ? *staging_ : *output_;
  const SDL_PixelFormat& format = *drawn.format;
  return {drawn.pixels,
          drawn.w,
          drawn.h,
          drawn.pitch,
          {format.BytesPerPixel, format.Rmask, format.Gmask, format.Bmask}};
}

// The bars and the whole frame.
void SdlOutput::ShowWhole(const OutputPixels& pixels) {
  sent_.assign(1, SDL_Rect{0, 0, pixels.width, pixels.height});
  if (direct_) return;
  const Letterbox box = FitFrame(pixels.width, pixels.height, frameWidth_, frameHeight_);
  const std::vector<PixelRect> bars = BarsAround(pixels.width, pixels.height, box);
  if (!bars.empty() && !barsScaler_) {
    barsScaler_.emplace(Bars().width, Bars().height,
                        CoverPlace(pixels.width, pixels.height, frameWidth_, frameHeight_));
  }
  for (const PixelRect& bar : bars) barsScaler_->Scale(Bars().Source(), bar, pixels);
  scaler_->Scale(SourceOf(*frame_), scaler_->Place(), pixels);
}

// Only where the frame changed. The changed areas of one tile row lie at least a tile apart, more
// than the filter reaches on any screen but a tiny one; where two window areas do meet, the
// pixels they share are scaled and sent twice, to the same values.
void SdlOutput::ShowChanged(const OutputPixels& pixels, const std::vector<PixelRect>& changed) {
  sent_.clear();
  for (const PixelRect& rect : changed) {
    const PixelRect area = direct_ ? rect : scaler_->WindowArea(rect);
    if (area.IsEmpty()) continue;
    if (!direct_) scaler_->Scale(SourceOf(*frame_), area, pixels);
    sent_.push_back({area.left, area.top, area.right - area.left, area.bottom - area.top});
  }
}

void SdlOutput::Send(bool whole) {
  if (!window_) return;
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (!sent_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
  }
}

// The renderer draws the whole window at every flip: the bars' picture scaled to cover it, then
// the frame's texture on the frame's area.
void SdlOutput::PresentThroughRenderer(bool barsChanged) {
  SDL_UnlockTexture(texture_);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Letterbox box = FitFrame(width, height, frameWidth_, frameHeight_);
  if (!BarsAround(width, height, box).empty()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer_);
    if (barsChanged && barsTexture_) {
      SDL_DestroyTexture(barsTexture_);
      barsTexture_ = nullptr;
    }
    if (!barsTexture_) {
      const BarsPicture& bars = Bars();
      barsTexture_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STATIC,
                                       bars.width, bars.height);
      if (barsTexture_) {
        SDL_SetTextureScaleMode(barsTexture_, SDL_ScaleModeLinear);
        SDL_UpdateTexture(barsTexture_, nullptr, bars.pixels.data(),
                          bars.width * static_cast<int>(sizeof(std::uint32_t)));
      }
    }
    const PixelRect cover = CoverPlace(width, height, frameWidth_, frameHeight_);
    const SDL_Rect place{cover.left, cover.top, cover.right - cover.left, cover.bottom - cover.top};
    SDL_RenderCopy(renderer_, barsTexture_, nullptr, &place);
  }
  const SDL_Rect frame{box.x, box.y, box.width, box.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &frame);
  WaitForFlipSlot();
  SDL_RenderPresent(renderer_);
  if (!LockFrame()) Lose();
}

void SdlOutput::Lose() {
  SDL_LogError(SDL_LOG_CATEGORY_RENDER, "The display's frame is lost: %s", SDL_GetError());
  SetFrame(nullptr);
}

void SdlOutput::WaitForFlipSlot() {
  if (!pacer_) return;
  const FramePacer::Clock::time_point now = FramePacer::Clock::now();
  const FramePacer::Clock::time_point slot = pacer_->NextFlip(now);
  if (slot > now) std::this_thread::sleep_until(slot);
}

FramePoint SdlOutput::Pointer() const {
  if (!window_ || !frame_) return {-1, -1};
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetMouseState(&x, &y);
  SDL_GetWindowSize(window_, &width, &height);
  return WindowToFrame(FitFrame(width, height, frameWidth_, frameHeight_), x, y);
}

void SdlOutput::SetCursorVisible(bool visible) {
  cursorVisible_ = visible;
  if (window_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace corv::engine
