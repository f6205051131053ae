#pragma once

#include <cstdint>
#include <string_view>

namespace corv::engine {

// Sound buffers holding wave files. Every operation on a number that names no buffer (0, a
// buffer already freed, the result of a failed load) does nothing.
class SoundEngine {
 public:
  virtual ~SoundEngine() = default;

  // Loads the wave file into a new buffer that does not play yet; 0 when it cannot be loaded
  // or no audio device is there.
  virtual std::int16_t LoadSound(std::string_view path) = 0;
  virtual void FreeSound(int buffer) = 0;
  // Plays the buffer over and over until it is stopped or freed.
  virtual void StartSound(int buffer) = 0;
  virtual void StopSound(int buffer) = 0;
  virtual void StopAllSounds() = 0;
  // Attenuation in hundredths of a decibel: 0 full volume, more negative quieter.
  virtual void SetSoundVolume(int buffer, int volume) = 0;
  // Balance between left and right, 0 centred.
  virtual void SetSoundPan(int buffer, int pan) = 0;
};

}  // namespace corv::engine
