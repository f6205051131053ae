/*
 * Position arithmetic for sprites, done in long long so that extreme coordinates cannot overflow.
 */
#include "engine/SpriteTable.h"

#include <algorithm>
#include <limits>

namespace corv::engine {

int MovedBy(int position, long long step) {
  const long long moved = position + step;
  return static_cast<int>(std::clamp<long long>(moved, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

bool Covers(int x, int y, int width, int height, const FramePoint& point) {
  // Right and bottom edges are exclusive: x 10 with width 5 covers 10 to 14, and zero width covers
  // nothing.
  const long long right = static_cast<long long>(x) + width;
  const long long bottom = static_cast<long long>(y) + height;
  return point.x >= x && point.x < right && point.y >= y && point.y < bottom;
}

}  // namespace corv::engine
