#pragma once

namespace corv::engine {

// The mixer's channel volume (0 .. maxVolume) for an attenuation in hundredths of a decibel:
// amplitude 10^(v / 2000). 0 and above give full volume.
int MixerVolume(int hundredthsOfDb, int maxVolume);

struct PanLevels {
  int left = 255;
  int right = 255;
};

// Channel levels (0 .. 255) for a balance in hundredths of a decibel: a positive pan lowers the
// left channel by that much, a negative one the right; 0 leaves both full.
PanLevels PanToLevels(int pan);

}  // namespace corv::engine
