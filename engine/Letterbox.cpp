#include "engine/Letterbox.h"

#include <cmath>

namespace corv::engine {

Letterbox FitFrame(int windowWidth, int windowHeight, int frameWidth, int frameHeight) {
  Letterbox box;
  if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return box;
  const float scaleX = static_cast<float>(windowWidth) / static_cast<float>(frameWidth);
  const float scaleY = static_cast<float>(windowHeight) / static_cast<float>(frameHeight);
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
  if (box.scale <= 0.0f) return {windowX, windowY};
  return {static_cast<int>(std::floor(static_cast<float>(windowX - box.x) / box.scale)),
          static_cast<int>(std::floor(static_cast<float>(windowY - box.y) / box.scale))};
}

}  // namespace corv::engine
