// The scenery pictures: back walls, sea-bottom strips, mounds, plants, corals and artifacts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Image.h"

namespace corv::art {

struct Scenery {
  std::string path;  // relative to the install folder
  int width, height;
  std::function<Image(int w, int h)> draw;
};

const std::vector<Scenery>& WallsAndBottoms();
const std::vector<Scenery>& Plants();
const std::vector<Scenery>& Artifacts();

// Shared finishing of scenery: stone grain, algae on the upward faces, and the water's tint.
void Weather(Image& image, double algae, std::uint32_t seed);
void SinkIntoWater(Image& image, double depth);
// The canvas as a picture, weathered and sunk into the water.
Image Finish(Canvas& canvas, double algae, double depth, std::uint32_t seed);

}  // namespace corv::art
