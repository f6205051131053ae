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

}  // namespace

SdlOutput::SdlOutput(std::string windowTitle) : windowTitle_(std::move(windowTitle)) {}

SdlOutput::SdlOutput(SDL_Surface* target) : target_(target) {}

SdlOutput::~SdlOutput() { Close(); }

// Without a renderer nothing converts the window's mouse positions to frame pixels, so this
// watch does what a renderer's logical size would: every event is converted as it is queued.
// Either way it holds them to the frame: a press in a black bar lands on the frame's edge.
int SdlOutput::ToFramePixels(void* output, SDL_Event* event) {
  const auto& self = *static_cast<const SdlOutput*>(output);
  const Uint32 window = self.window_ ? SDL_GetWindowID(self.window_) : 0;
  // Through a renderer, its logical size has already made frame pixels of the positions; what
  // is left is holding them to the frame.
  int width = self.frameWidth_, height = self.frameHeight_;
  if (window && !self.renderer_) SDL_GetWindowSize(self.window_, &width, &height);
  const Letterbox box = FitFrame(width, height, self.frameWidth_, self.frameHeight_);
  if (event->type == SDL_MOUSEMOTION && event->motion.windowID == window) {
    const FramePoint at = WindowToFrame(box, event->motion.x, event->motion.y);
    event->motion.x = at.x;
    event->motion.y = at.y;
    event->motion.xrel = static_cast<Sint32>(static_cast<float>(event->motion.xrel) / box.scale);
    event->motion.yrel = static_cast<Sint32>(static_cast<float>(event->motion.yrel) / box.scale);
  } else if ((event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) &&
             event->button.windowID == window) {
    const FramePoint at = WindowToFrame(box, event->button.x, event->button.y);
    event->button.x = at.x;
    event->button.y = at.y;
  }
  return 1;
}

void SdlOutput::Close() {
  if (watching_) SDL_DelEventWatch(ToFramePixels, this);
  watching_ = false;
  SetFrame(nullptr);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  output_ = nullptr;
  outputPixels_ = nullptr;
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  pacer_.reset();
  video_.reset();
}

bool SdlOutput::Open(int width, int height) {
  if (frame_) return true;
  if (width <= 0 || height <= 0) return false;
  if (!target_ && !OpenWindow(width, height)) {
    Close();
    return false;
  }
  const bool opened = renderer_ ? SDL_RenderSetLogicalSize(renderer_, width, height) == 0 &&
                                      OpenTexture(width, height)
                                : BindOutput(width, height);
  if (!opened) {
    Close();
    return false;
  }
  SDL_FillRect(frame_, nullptr, SDL_MapRGB(frame_->format, 0, 0, 0));
  frameWidth_ = width;
  frameHeight_ = height;
  if (window_) {
    SDL_AddEventWatch(ToFramePixels, this);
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
  const Uint32 flags =
      SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | (gpu ? SDL_WINDOW_OPENGL : 0);
  window_ =
      SDL_CreateWindow(windowTitle_.c_str(), desktop.x, desktop.y, desktop.w, desktop.h, flags);
  if (!window_) return false;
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

bool SdlOutput::OpenTexture(int width, int height) {
  texture_ = SDL_CreateTexture(renderer_, kFrameFormat, SDL_TEXTUREACCESS_STREAMING, width, height);
  return texture_ && LockFrame();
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
// that the flip scales onto the output.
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

void SdlOutput::Present() {
  if (renderer_) {
    PresentThroughRenderer();
  } else {
    PresentOnOutput();
  }
}

void SdlOutput::PresentOnOutput() {
  if (!direct_) ShowScaled(*output_);
  WaitForFlipSlot();
  if (window_) SDL_UpdateWindowSurface(window_);
}

void SdlOutput::ShowScaled(SDL_Surface& output) {
  const Letterbox box = FitFrame(output.w, output.h, frame_->w, frame_->h);
  if (box.x > 0 || box.y > 0 || box.width < output.w || box.height < output.h) {
    SDL_FillRect(&output, nullptr, SDL_MapRGB(output.format, 0, 0, 0));
  }
  SDL_Rect place{box.x, box.y, box.width, box.height};
  SDL_BlitScaled(frame_, nullptr, &output, &place);
}

void SdlOutput::PresentThroughRenderer() {
  SDL_UnlockTexture(texture_);
  if (!FrameCoversOutput()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  WaitForFlipSlot();
  SDL_RenderPresent(renderer_);
  if (!LockFrame()) Lose();
}

// Only where the frame leaves black bars around it need the whole output be cleared first.
bool SdlOutput::FrameCoversOutput() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  const Letterbox box = FitFrame(width, height, frame_->w, frame_->h);
  return box.x <= 0 && box.y <= 0 && box.width >= width && box.height >= height;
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
