// Composed pictures: the first-run scene, the preview still and the contact sheet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art/Image.h"

namespace corv::art {

using Library = std::map<std::string, Image>;  // by relative path

// The aquarium as a new user first sees it, layered the way the display draws it.
Image FirstRunScene(Library& pictures, bool withCastle);

// 153 x 115 still of the aquarium for the preview window.
inline constexpr int kPreviewWidth = 153;
inline constexpr int kPreviewHeight = 115;
Image PreviewStill(Library& pictures);

// Every picture on a labelled grid over water, in the given order.
Image ContactSheet(Library& pictures, const std::vector<std::string>& order);

}  // namespace corv::art
