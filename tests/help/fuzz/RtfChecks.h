#pragma once

#include <string>
#include <string_view>

namespace corv::fuzz {

// What goes wrong when `data` is read as a help topic and laid out as the view lays it out;
// empty when nothing does. Every character shown must stand for a byte of the topic. Needs a
// QGuiApplication.
std::string RtfProblem(std::string_view data);

}  // namespace corv::fuzz
