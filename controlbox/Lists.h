#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corv::controlbox {

// A name the water list takes: it ends in ".bmp" in any letter case and is not hidden.
bool IsWaterBitmapName(std::string_view name);

// The water bitmaps of `folder` in the order its listing delivers them: ordinary files (or
// links to ordinary files) with such a name, spelt as in the folder. A folder that is missing or
// cannot be read gives none.
std::vector<std::string> WaterBitmaps(const std::string& folder);

// The font list: the screen's font families sorted without regard to letter case, each name
// once (the first of names that differ only in letter case).
std::vector<std::string> FontList(std::vector<std::string> families);

}  // namespace corv::controlbox
