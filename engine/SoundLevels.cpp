/*
 * Turns decibel attenuations into linear mixer levels, rounded and held to the mixer's range.
 */
#include "engine/SoundLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corv::engine {
namespace {

double Amplitude(int hundredthsOfDb) {
  if (hundredthsOfDb >= 0) return 1.0;
  return std::pow(10.0, static_cast<double>(hundredthsOfDb) / 2000.0);
}

int Scaled(double amplitude, int full) {
  return std::clamp(static_cast<int>(std::lround(amplitude * full)), 0, full);
}

}  // namespace

int MixerVolume(int hundredthsOfDb, int maxVolume) {
  return Scaled(Amplitude(hundredthsOfDb), maxVolume);
}

PanLevels PanToLevels(int pan) {
  PanLevels levels;
  // Clamping first keeps std::abs away from the lowest int, which it cannot negate. A pan of 600
  // gives left 128, right 255.
  const int limited = std::clamp(pan, -10000, 10000);
  const int lowered = Scaled(Amplitude(-std::abs(limited)), 255);
  if (pan > 0) levels.left = lowered;
  if (pan < 0) levels.right = lowered;
  return levels;
}

}  // namespace corv::engine
