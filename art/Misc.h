// Bubbles, the calendar backing, the window icon and the water pictures.
#pragma once

#include <string>
#include <vector>

#include "art/Image.h"

namespace corv::art {

// A round translucent bubble of size x size pixels: a rim lit on the upper left and deep on the
// lower right, and a glint.
Image Bubble(int size);

inline constexpr int kBigBubble = 32;
inline constexpr int kShellWidth = 70;
inline constexpr int kShellHeight = 86;

// The pale backing of the calendar: the day, weekday, time and month are drawn on it.
Image CalendarShell();

Image WindowIcon(const Image& fish);

struct WaterMood {
  std::string file;
  std::uint32_t top, middle, bottom;  // colours at the surface, half way and the floor
  std::uint32_t light;                // colour of the shafts and caustics
  double shafts;                      // strength of the light shafts
  double shimmer;                     // strength of the hue play (the iridescent picture)
  std::uint32_t seed;
};

const std::vector<WaterMood>& WaterMoods();
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;
Image WaterPicture(const WaterMood& mood);

}  // namespace corv::art
