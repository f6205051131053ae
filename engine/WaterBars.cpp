#include "engine/WaterBars.h"

#include <algorithm>
#include <cmath>

namespace corv::engine {
namespace {

// The base is shrunk by this much on each side before it is blurred: the blur then costs next to
// nothing, and the bars' picture is scaled up smoothly anyway.
constexpr int kShrink = 8;
// Passes and half width of the box blur, in pixels of the shrunk picture: three passes come
// close to a gaussian blur of about 16 frame pixels.
constexpr int kBlurPasses = 3;
constexpr int kBlurRadius = 2;
// How much of its light the water keeps in the bars, in 256ths.
constexpr std::uint32_t kKeptLight = 120;

std::uint32_t Darkened(std::uint32_t pixel) {
  const std::uint32_t redBlue = (pixel & 0xFF00FFu) * kKeptLight >> 8 & 0xFF00FFu;
  const std::uint32_t green = (pixel & 0xFF00u) * kKeptLight >> 8 & 0xFF00u;
  return redBlue | green;
}

// The mean of each kShrink x kShrink block of the frame (blocks at the edges may be smaller).
BarsPicture Shrunk(const std::vector<std::uint32_t>& frame, int width, int height) {
  BarsPicture small{(width + kShrink - 1) / kShrink, (height + kShrink - 1) / kShrink, {}};
  small.pixels.resize(static_cast<std::size_t>(small.width) * small.height);
  for (int by = 0; by < small.height; ++by) {
    for (int bx = 0; bx < small.width; ++bx) {
      std::uint32_t sum[3] = {0, 0, 0};
      std::uint32_t count = 0;
      for (int y = by * kShrink; y < std::min(height, (by + 1) * kShrink); ++y) {
        for (int x = bx * kShrink; x < std::min(width, (bx + 1) * kShrink); ++x) {
          const std::uint32_t p = frame[static_cast<std::size_t>(y) * width + x];
          sum[0] += p >> 16 & 0xFF;
          sum[1] += p >> 8 & 0xFF;
          sum[2] += p & 0xFF;
          ++count;
        }
      }
      small.pixels[static_cast<std::size_t>(by) * small.width + bx] =
          (sum[0] / count) << 16 | (sum[1] / count) << 8 | sum[2] / count;
    }
  }
  return small;
}

// One box-blur pass along every row, or along every column; beyond the edges the edge pixel
// repeats.
void BlurLines(BarsPicture& picture, bool alongRows) {
  const int length = alongRows ? picture.width : picture.height;
  const int lines = alongRows ? picture.height : picture.width;
  const int step = alongRows ? 1 : picture.width;
  const int next = alongRows ? picture.width : 1;
  std::vector<std::uint32_t> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    std::uint32_t* start = picture.pixels.data() + static_cast<std::ptrdiff_t>(l) * next;
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = start[i * step];
    for (int i = 0; i < length; ++i) {
      std::uint32_t sum[3] = {0, 0, 0};
      for (int d = -kBlurRadius; d <= kBlurRadius; ++d) {
        const std::uint32_t p = line[static_cast<std::size_t>(std::clamp(i + d, 0, length - 1))];
        sum[0] += p >> 16 & 0xFF;
        sum[1] += p >> 8 & 0xFF;
        sum[2] += p & 0xFF;
      }
      constexpr std::uint32_t kTaps = 2 * kBlurRadius + 1;
      start[i * step] = (sum[0] / kTaps) << 16 | (sum[1] / kTaps) << 8 | sum[2] / kTaps;
    }
  }
}

}  // namespace

BarsPicture MakeBarsPicture(const DrawRecord& base, int frameWidth, int frameHeight) {
  if (const auto* fill = std::get_if<Fill>(&base.what)) {
    return {1, 1, {Darkened(fill->pixel & 0xFFFFFF)}};
  }
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(frameWidth) * frameHeight, 0);
  const PixelTarget target{frame.data(), frameWidth, frameHeight, frameWidth};
  std::get<std::shared_ptr<const RunPicture>>(base.what)->Draw(target, base.place.left,
                                                               base.place.top);
  BarsPicture picture = Shrunk(frame, frameWidth, frameHeight);
  for (int pass = 0; pass < kBlurPasses; ++pass) {
    BlurLines(picture, true);
    BlurLines(picture, false);
  }
  for (std::uint32_t& p : picture.pixels) p = Darkened(p);
  return picture;
}

PixelRect CoverPlace(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {};
  const double scale = std::max(static_cast<double>(windowWidth) / frameWidth,
                                static_cast<double>(windowHeight) / frameHeight);
  const int width = std::max(windowWidth, static_cast<int>(std::ceil(frameWidth * scale)));
  const int height = std::max(windowHeight, static_cast<int>(std::ceil(frameHeight * scale)));
  const int left = (windowWidth - width) / 2;
  const int top = (windowHeight - height) / 2;
  return {left, top, left + width, top + height};
}

std::vector<PixelRect> BarsAround(int windowWidth, int windowHeight, const Letterbox& box) {
  const PixelRect frame{box.x, box.y, box.x + box.width, box.y + box.height};
  const std::vector<PixelRect> sides = {
      {0, 0, windowWidth, frame.top},
      {0, frame.bottom, windowWidth, windowHeight},
      {0, frame.top, frame.left, frame.bottom},
      {frame.right, frame.top, windowWidth, frame.bottom},
  };
  std::vector<PixelRect> bars;
  for (const PixelRect& side : sides) {
    if (!side.IsEmpty()) bars.push_back(side);
  }
  return bars;
}

}  // namespace corv::engine
