// The swimming creatures: nine fish, the dolphin, the shark, the turtle and the dark fish.
#pragma once

#include <string>
#include <vector>

#include "art/Image.h"

namespace corv::art {

struct Creature {
  int creature;  // its number in the scene table
  int width, height;
  std::string stem;                   // its files' names before the picture's number
  std::vector<std::string> suffixes;  // the picture numbers, in the order of its frames
  bool swimsLeft;
};

const std::vector<Creature>& Creatures();

// Picture k (1 based) of a creature: one phase of its half-stroke.
Image CreaturePicture(const Creature& c, int k);

inline constexpr int kDarkFishWidth = 48;
inline constexpr int kDarkFishHeight = 24;

// Dark fish k (1 to 5), tail position 'a' (straight), 'b' or 'c'.
Image DarkFishPicture(int k, char pose);

}  // namespace corv::art
