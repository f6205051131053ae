// The bubbling sound: short rising tones of bursting bubbles over soft water noise.
#pragma once

#include <cstdint>
#include <vector>

namespace corv::art {

inline constexpr int kSoundRate = 44100;
inline constexpr double kSoundSeconds = 8.0;

// One loop of the sound: periodic, so its end runs into its start without a click.
std::vector<std::int16_t> BubblingLoop();

}  // namespace corv::art
