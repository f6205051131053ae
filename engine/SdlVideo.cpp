#include "engine/SdlVideo.h"

#include <SDL.h>

#include <iostream>
#include <string>

#include "engine/VideoDrivers.h"

namespace corv::engine {
namespace {

// A driver that shows nothing counts as no display; said once, however often video is asked for.
void SayNoDisplay(const std::string& why) {
  static bool said = false;
  if (said) return;
  said = true;
  std::cerr << "corvellanth: no X11 or Wayland display to show on (" << why << ")\n";
}

}  // namespace

SdlVideo::SdlVideo() {
  // A screen saver must not keep the system's own screen saver from starting.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SayNoDisplay(SDL_GetError());
    return;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  ok_ = CountsAsDisplay(driver ? driver : "", requested ? requested : "");
  if (!ok_) {
    SayNoDisplay(std::string("SDL offers only its \"") + (driver ? driver : "") + "\" driver");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

SdlVideo::~SdlVideo() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace corv::engine
