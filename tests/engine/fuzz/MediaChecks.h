#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corv::fuzz {

// What goes wrong when `bytes` is a picture file in `folder` (which the check empties first),
// read by the platform's decoder (the preview's) and by the engine's decoding path, opaque and
// keyed; empty when nothing does. Either may refuse the file; what they read must agree with
// the header check, and with each other on the picture's size.
std::string PictureProblem(std::string_view bytes, const std::filesystem::path& folder);

// What goes wrong when `bytes` is a sound file in `folder` (which the check empties first),
// checked and loaded by the engine; empty when nothing does.
std::string SoundProblem(std::string_view bytes, const std::filesystem::path& folder);

}  // namespace corv::fuzz
