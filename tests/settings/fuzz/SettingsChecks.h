#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corv::fuzz {

// What goes wrong when the settings store finds `bytes` as its file in `folder` (which the
// check empties first); empty when nothing does. The store must read the file, skipping what it
// cannot read, or set it aside whole; a write must keep every other value and every line it did
// not change, and what it wrote must read back the same.
std::string SettingsFileProblem(std::string_view bytes, const std::filesystem::path& folder);

// What goes wrong when the settings that `data` chooses (sections, keys and values of any
// bytes, over a document that `data` may begin with) are written and read back; empty when
// every value reads back exactly as written.
std::string SettingsRoundTripProblem(std::string_view data);

}  // namespace corv::fuzz
