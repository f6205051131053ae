#pragma once

#include <string_view>

namespace corv::engine {

// Whether the video driver SDL started shows the display to a person. Only X11 and Wayland do;
// SDL falls back to drivers that show nothing (offscreen, dummy) when no window system answers,
// and those count only where `requested`, the driver list SDL was given by name (a comma-separated
// list, as in SDL_VIDEODRIVER), asks for them, as tests do.
bool CountsAsDisplay(std::string_view driver, std::string_view requested);

}  // namespace corv::engine
