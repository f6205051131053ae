#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corv::saver {

enum class StartMode { kFullScreen, kPreview, kControlBox, kPasswordChange, kNone };

// The command line: the arguments after the program's name, one blank apart.
std::string CommandLineOf(int argc, const char* const* argv);

// `cmd`: the command line without its leading and trailing blanks, lower-cased.
std::string NormaliseCommandLine(std::string_view commandLine);

// The switch: the first two characters of `cmd`, all of it when it is shorter.
std::string_view SwitchOf(std::string_view cmd);

// The mode a switch picks, compared exactly: "" and "/s", then "/p", "/c" and "/a".
StartMode ModeOf(std::string_view switchText);

// A second "/s" instance ends at once unless a "Display Properties" window was found.
bool EndsAsSecondInstance(std::string_view switchText, bool displayPropertiesFound,
                          bool anotherInstanceRunning);

// `PreviewParent`: the value of the longest suffix of `cmd` that reads as a number as a
// whole (blanks, an optional sign, decimal digits with at most one decimal point), rounded
// to the nearest integer with halves to the even neighbour; 0 when no suffix reads as a
// number or the value lies outside the signed 32-bit range. A `cmd` that ends in "0x" and
// hexadecimal digits, as X tools print window ids, gives their value instead.
std::int32_t PreviewParentOf(std::string_view cmd);

// The window id as the command line gives it: what follows the switch, without the blanks and
// the colon before it.
std::string_view PreviewIdOf(std::string_view commandLine);

}  // namespace corv::saver
