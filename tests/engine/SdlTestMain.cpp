// The SDL engine tests always run headless, on SDL's dummy video and audio drivers; the message
// box tests also need a machine where no box can show, so they drop the display variables.
// SDL's allocations pass a ceiling (SdlMemoryCeiling.h).
#include <gtest/gtest.h>

#include <cstdlib>

#include "SdlMemoryCeiling.h"

int main(int argc, char** argv) {
  corv::testing::InstallSdlMemoryCeiling();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
#ifdef CORVELLANTH_TEST_WITHOUT_DISPLAY
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
