// Composed pictures: the first-run scene, the preview still and the contact sheet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "image.hpp"

namespace art {

using Library = std::map<std::string, Image>;  // by relative path

// The aquarium as a new user first sees it, layered the way the display draws it.
Image first_run_scene(Library& pictures, bool with_castle);

// 153 x 115 still of the aquarium for the preview window.
inline constexpr int kPreviewWidth = 153;
inline constexpr int kPreviewHeight = 115;
Image preview_still(Library& pictures);

// Every picture on a labelled grid over water, in the given order.
Image contact_sheet(Library& pictures, const std::vector<std::string>& order);

}  // namespace art
