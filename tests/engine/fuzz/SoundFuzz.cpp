// Any bytes as a sound file, checked and loaded by the engine on SDL's silent audio driver.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Finding.h"
#include "MediaChecks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Held open for the whole run as the engine opens it, so that the engine of each input finds
  // it open instead of starting the audio thread anew.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
    std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corv::fuzz;
  StopOn(SoundProblem({reinterpret_cast<const char*>(data), size}, ScratchFolder()));
  return 0;
}
