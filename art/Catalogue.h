// Every file the generator writes, with the way it is drawn and stored.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/Image.h"

namespace corv::art {

enum class Format {
  kSprite,      // 32-bit BMP with alpha, drawn with a clear margin
  kTinySprite,  // 32-bit BMP too small for a margin (the small bubbles)
  kWater,       // 24-bit opaque BMP
  kPng,
};

struct Picture {
  std::string path;  // relative to the install folder, '/' as separator
  Format format;
  std::function<Image()> render;
};

std::vector<Picture> Catalogue();

// Throws unless the catalogue draws every picture the display opens by a fixed name, so that a
// picture renamed or added in the scene table fails the build, not the display.
void CheckScenePictures(const std::vector<Picture>& pictures);

}  // namespace corv::art
