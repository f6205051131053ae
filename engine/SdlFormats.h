#pragma once

#include <SDL.h>

#include "engine/RunPicture.h"

namespace corv::engine {

// The frame's pixel format: what X11 and SDL's renderers show without conversion.
constexpr Uint32 kFrameFormat = SDL_PIXELFORMAT_RGB888;
// Pictures blended by their alpha.
constexpr Uint32 kAlphaFormat = SDL_PIXELFORMAT_ARGB8888;

// The pixels of a 32-bit surface, to read.
inline PixelSource SourceOf(const SDL_Surface& surface) {
  return {static_cast<const std::uint32_t*>(surface.pixels), surface.w, surface.h,
          surface.pitch / static_cast<int>(sizeof(std::uint32_t))};
}

}  // namespace corv::engine
