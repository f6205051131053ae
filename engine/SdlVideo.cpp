#include "engine/SdlVideo.h"

#include <SDL.h>

namespace corv::engine {

SdlVideo::SdlVideo() {
  // A screen saver must not keep the system's own screen saver from starting.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SdlVideo::~SdlVideo() {
  if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace corv::engine
