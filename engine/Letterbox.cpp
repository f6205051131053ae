/*
 * FitFrame picks the largest scale at which the whole frame fits and centres it; WindowToFrame
 * undoes that placement for a position in the window.
 */
#include "engine/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace corv::engine {

Letterbox FitFrame(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
  Letterbox box;
  if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return box;
  box.frameWidth = frameWidth;
  box.frameHeight = frameHeight;
  const float scaleX = static_cast<float>(windowWidth) / static_cast<float>(frameWidth);
  const float scaleY = static_cast<float>(windowHeight) / static_cast<float>(frameHeight);
  // The smaller ratio wins. An 800 x 600 frame in a 1000 x 600 window has ratios 1.25 and 1, so it
  // keeps its size at x = 100.
  if (scaleX <= scaleY) {
    box.scale = scaleX;
    box.width = windowWidth;
    box.height = static_cast<int>(std::floor(static_cast<float>(frameHeight) * scaleX));
    box.y = (windowHeight - box.height) / 2;
  } else {
    box.scale = scaleY;
    box.height = windowHeight;
    box.width = static_cast<int>(std::floor(static_cast<float>(frameWidth) * scaleY));
    box.x = (windowWidth - box.width) / 2;
  }
  return box;
}

FramePoint WindowToFrame(const Letterbox& box, int windowX, int windowY) {
  // When nothing was fitted, the position comes back unchanged.
  if (box.frameWidth <= 0 || box.frameHeight <= 0) return {windowX, windowY};
  const auto along = [&box](int window, int offset, int frameSide) {
    const float frame = std::floor(static_cast<float>(window - offset) / box.scale);
    // In that same window, x = 50 gives -50 and becomes 0, while x = 950 gives 850 and becomes
    // 799.
    return static_cast<int>(std::clamp(frame, 0.0f, static_cast<float>(frameSide - 1)));
  };
  return {along(windowX, box.x, box.frameWidth), along(windowY, box.y, box.frameHeight)};
}

}  // namespace corv::engine
