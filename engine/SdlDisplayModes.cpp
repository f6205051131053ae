/*
 * Answers display mode queries by asking SDL about display 0 on each call and converting its
 * answer. The object holds an SdlVideo for its whole life, and each query checks it first.
 */
#include "engine/SdlDisplayModes.h"

#include <SDL.h>

#include "engine/SdlVideo.h"

namespace corv::engine {
namespace {

DisplayMode ModeOf(const SDL_DisplayMode& sdl) {
  return {sdl.w, sdl.h,
          SurveyBitsOf(static_cast<int>(SDL_BITSPERPIXEL(sdl.format)),
                       static_cast<int>(SDL_BYTESPERPIXEL(sdl.format)))};
}

}  // namespace

int SurveyBitsOf(int bitsPerPixel, int bytesPerPixel) {
  // A 24-bit format stored in 4 bytes gives 32, one packed in 3 bytes stays 24.
  return bytesPerPixel == 4 ? 32 : bitsPerPixel;
}

SdlDisplayModes::SdlDisplayModes() : video_(std::make_unique<SdlVideo>()) {}

SdlDisplayModes::~SdlDisplayModes() = default;

DisplayMode SdlDisplayModes::Desktop() const {
  SDL_DisplayMode sdl{};
  if (!video_->Ok() || SDL_GetDesktopDisplayMode(0, &sdl) != 0) return {};
  return ModeOf(sdl);
}

int SdlDisplayModes::DesktopBits() { return Desktop().bits; }

int SdlDisplayModes::DesktopWidth() { return Desktop().width; }

int SdlDisplayModes::DesktopHeight() { return Desktop().height; }

bool SdlDisplayModes::EnumDisplaySettings(int index, DisplayMode& mode) {
  SDL_DisplayMode sdl{};
  // The checks run left to right, so SDL is not asked while video is not ready.
  if (!video_->Ok() || index < 0 || index >= SDL_GetNumDisplayModes(0) ||
      SDL_GetDisplayMode(0, index, &sdl) != 0) {
    return false;
  }
  mode = ModeOf(sdl);
  return true;
}

}  // namespace corv::engine
