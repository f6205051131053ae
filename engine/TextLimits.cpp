/*
 * Bounds a text's size, visible width and byte length with three functions that keep no state.
 */
#include "engine/TextLimits.h"

#include <algorithm>

namespace corv::engine {

int ClampTextSize(int size) { return std::clamp(size, kMinTextSize, kMaxTextSize); }

int TextWidthBudget(int x, int frameWidth) {
  if (x >= frameWidth) return 0;
  // Worked out in 64 bits, since frameWidth - x can overflow int for a far negative x; a width of
  // 800 with x = -1000 gives 1800, cut to 1600.
  const long long budget = static_cast<long long>(frameWidth) - x;
  return static_cast<int>(std::min<long long>(budget, 2LL * frameWidth));
}

std::size_t Utf8PrefixBytes(std::string_view text, std::size_t characters) {
  std::size_t bytes = 0;
  for (std::size_t counted = 0; counted < characters && bytes < text.size(); ++counted) {
    ++bytes;
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return bytes;
}

}  // namespace corv::engine
