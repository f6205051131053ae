#include "engine/TextEdge.h"

#include <algorithm>
#include <cmath>

namespace corv::engine {
namespace {

struct Tap {
  int dx, dy;
  int weight;  // of 256
};

// The edge under a pixel is the strongest glyph coverage up and to the left of it within the
// reach, weighed by how far it lies from the shadow's centre (half the reach down and right), so
// that the edge's corners come out round.
std::vector<Tap> EdgeTaps(int reach) {
  std::vector<Tap> taps;
  const double centre = reach / 2.0;
  for (int dy = 0; dy <= reach; ++dy) {
    for (int dx = 0; dx <= reach; ++dx) {
      const double distance = std::hypot(dx - centre, dy - centre);
      const double weight = std::clamp(centre + 1.0 - distance, 0.0, 1.0);
      if (weight > 0) taps.push_back({dx, dy, static_cast<int>(std::lround(weight * 256))});
    }
  }
  return taps;
}

struct EdgeLook {
  std::uint32_t rgb;  // 0xRRGGBB
  int strength;       // the edge's alpha under full coverage, of 255
};

// Black edges a light text; a dark one (black, or the deep blue of the clock) gets a pale edge.
EdgeLook EdgeFor(Colour colour) {
  const int red = colour & 0xFF, green = (colour >> 8) & 0xFF, blue = (colour >> 16) & 0xFF;
  const int luma = (299 * red + 587 * green + 114 * blue) / 1000;
  if (luma < 64) return {0xFFFFFF, 180};
  return {0x000000, 210};
}

std::uint32_t Channel(std::uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }

// The glyph (alpha `glyph`) over the edge (alpha `edge`), both of 255, as one straight-alpha
// pixel.
std::uint32_t Over(std::uint32_t text, int glyph, std::uint32_t edgeRgb, int edge) {
  const int under = edge * (255 - glyph) / 255;
  const int alpha = glyph + under;
  if (alpha == 0) return 0;
  std::uint32_t pixel = static_cast<std::uint32_t>(alpha) << 24;
  for (const int shift : {16, 8, 0}) {
    const int mixed = (static_cast<int>(Channel(text, shift)) * glyph +
                       static_cast<int>(Channel(edgeRgb, shift)) * under + alpha / 2) /
                      alpha;
    pixel |= static_cast<std::uint32_t>(mixed) << shift;
  }
  return pixel;
}

// The glyph coverage alone, with `pad` clear pixels on every side, so that the edge's taps never
// need a bounds check.
std::vector<std::uint8_t> PaddedCoverage(const std::uint32_t* coverage, int width, int height,
                                         int pitch, int pad) {
  const int paddedWidth = width + 2 * pad;
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(paddedWidth) * (height + 2 * pad));
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = coverage + static_cast<std::size_t>(y) * pitch;
    std::uint8_t* out = padded.data() + static_cast<std::size_t>(y + pad) * paddedWidth + pad;
    for (int x = 0; x < width; ++x) out[x] = static_cast<std::uint8_t>(row[x] >> 24);
  }
  return padded;
}

}  // namespace

int TextEdgeReach(int size) { return std::clamp(size / 20, 1, 4); }

EdgedText WithTextEdge(const std::uint32_t* coverage, int width, int height, int pitch,
                       Colour colour, int size) {
  const int reach = TextEdgeReach(size);
  const std::vector<std::uint8_t> glyphs = PaddedCoverage(coverage, width, height, pitch, reach);
  const int paddedWidth = width + 2 * reach;
  const std::vector<Tap> taps = EdgeTaps(reach);
  const EdgeLook look = EdgeFor(colour);
  const std::uint32_t rgb = static_cast<std::uint32_t>(colour & 0xFF) << 16 |
                            static_cast<std::uint32_t>((colour >> 8) & 0xFF) << 8 |
                            static_cast<std::uint32_t>((colour >> 16) & 0xFF);
  EdgedText out;
  out.width = width + reach;
  out.height = height + reach;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* row = glyphs.data() + static_cast<std::size_t>(y + reach) * paddedWidth;
    std::uint32_t* line = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
    for (int x = 0; x < out.width; ++x) {
      const std::uint8_t* at = row + x + reach;
      int shadow = 0;
      for (const Tap& tap : taps) {
        shadow = std::max(shadow, at[-tap.dy * paddedWidth - tap.dx] * tap.weight);
      }
      const int edge = shadow * look.strength / (256 * 255);
      line[x] = Over(rgb, *at, look.rgb, edge);
    }
  }
  return out;
}

}  // namespace corv::engine
