#pragma once

#include <cstdint>
#include <vector>

#include "engine/SpriteEngine.h"

namespace corv::engine {

// A text picture with its edge: the glyphs in their colour over a soft shadow that falls to their
// lower right, as the scene's light from the upper left casts it. A light text gets a dark edge,
// which makes it read on the brightest water; a dark text a pale one, which makes it read on
// black water. The glyphs keep their place at the picture's top left; the edge adds
// TextEdgeReach columns on the right and rows at the bottom, none above or to the left.
struct EdgedText {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, alpha not premultiplied, row after row
};

// How many pixels the edge of a text of this size reaches right of and below its glyphs.
int TextEdgeReach(int size);

// `coverage` holds the rendered glyphs as 0xAARRGGBB pixels, `pitch` pixels a row; only their
// alpha, the glyph coverage, is read.
EdgedText WithTextEdge(const std::uint32_t* coverage, int width, int height, int pitch,
                       Colour colour, int size);

}  // namespace corv::engine
