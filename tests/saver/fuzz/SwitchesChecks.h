#pragma once

#include <string>
#include <string_view>

namespace corv::fuzz {

// What goes wrong when the command line is made of the arguments that `data` holds (NUL bytes
// between them) and the preview's window is read from it; empty when nothing does. The window
// must be the one its rules give read word for word: a window id in hexadecimal at the end, or
// the longest suffix of the command line that reads as a number, rounded.
std::string SwitchesProblem(std::string_view data);

}  // namespace corv::fuzz
