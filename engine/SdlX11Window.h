#pragma once

struct SDL_Window;

namespace corv::engine {

// The X11 window behind an SDL window; 0 when SDL shows it through another window system.
unsigned long X11WindowOf(SDL_Window* window);

}  // namespace corv::engine
