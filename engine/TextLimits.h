#pragma once

#include <cstddef>
#include <string_view>

namespace corv::engine {

// Text sizes the engine accepts, whatever the settings hold.
constexpr int kMinTextSize = 1;
constexpr int kMaxTextSize = 400;
int ClampTextSize(int size);

// How many pixels of a text starting at `x` can show on a frame `frameWidth` wide: the width
// to the right edge, never more than two frame widths (a text starting far off the left edge
// shows its end only where it is that short). 0 when the text starts at or past the right edge.
int TextWidthBudget(int x, int frameWidth);

// The length in bytes of the first `characters` characters of UTF-8 text (a broken sequence
// counts its lead byte as one character).
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t characters);

}  // namespace corv::engine
