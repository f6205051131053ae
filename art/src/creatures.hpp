// The swimming creatures: nine fish, the dolphin, the shark, the turtle and the dark fish.
#pragma once

#include <string>
#include <vector>

#include "image.hpp"

namespace art {

struct Creature {
  int creature;  // its number in the scene table
  int width, height;
  std::string stem;                   // its files' names before the picture's number
  std::vector<std::string> suffixes;  // the picture numbers, in the order of its frames
  bool swims_left;
};

const std::vector<Creature>& creatures();

// Picture k (1 based) of a creature: one phase of its half-stroke.
Image creature_picture(const Creature& c, int k);

inline constexpr int kDarkFishWidth = 48;
inline constexpr int kDarkFishHeight = 24;

// Dark fish k (1 to 5), tail position 'a' (straight), 'b' or 'c'.
Image dark_fish_picture(int k, char pose);

}  // namespace art
