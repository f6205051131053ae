/*
 * Asks SDL for a window's native handle.
 */
#include "engine/SdlX11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace corv::engine {

unsigned long X11WindowOf(SDL_Window* window) {
  if (!window) return 0;
  SDL_SysWMinfo info;
  // SDL requires the version filled in before SDL_GetWindowWMInfo is called.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

}  // namespace corv::engine
