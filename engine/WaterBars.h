#pragma once

#include <cstdint>
#include <vector>

#include "engine/FrameDamage.h"
#include "engine/Letterbox.h"
#include "engine/RunPicture.h"

namespace corv::engine {

// What the bars around the frame show where the screen's shape is not the frame's: the frame's
// base (the water picture, or the clear of the black water) shrunk, blurred and darkened, so that
// the frame sits in the water rather than in a black box. Sprites never show there, and black
// stays black.
struct BarsPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row after row
  PixelSource Source() const { return {pixels.data(), width, height, width}; }
};

// The bars' picture of a frame `frameWidth` x `frameHeight` whose bottom draw is `base`.
BarsPicture MakeBarsPicture(const DrawRecord& base, int frameWidth, int frameHeight);

// Where the bars' picture lies on the window: the frame's shape grown to cover the whole window,
// centred on it (so it reaches past two of the window's edges where the shapes differ).
PixelRect CoverPlace(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

// The window's parts outside the frame's area: the bars.
std::vector<PixelRect> BarsAround(int windowWidth, int windowHeight, const Letterbox& box);

}  // namespace corv::engine
