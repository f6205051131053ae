// The scenery pictures: back walls, sea-bottom strips, mounds, plants, corals and artifacts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image.hpp"

namespace art {

struct Scenery {
  std::string path;  // relative to the install folder
  int width, height;
  std::function<Image(int w, int h)> draw;
};

const std::vector<Scenery>& walls_and_bottoms();
const std::vector<Scenery>& plants();
const std::vector<Scenery>& artifacts();

// Shared finishing of scenery: stone grain, algae on the upward faces, and the water's tint.
void weather(Image& image, double algae, std::uint32_t seed);
void sink_into_water(Image& image, double depth);

}  // namespace art
