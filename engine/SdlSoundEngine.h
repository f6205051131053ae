#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/MissingFiles.h"
#include "engine/SoundEngine.h"

struct Mix_Chunk;

namespace corv::engine {

// Sound buffers on SDL2_mixer, each buffer with a mixer channel of its own so that its volume
// and balance stay with it. The audio device opens with the first load; when it cannot open,
// every load gives 0 and the display stays silent.
class SdlSoundEngine final : public SoundEngine {
 public:
  SdlSoundEngine() = default;
  ~SdlSoundEngine() override;
  SdlSoundEngine(const SdlSoundEngine&) = delete;
  SdlSoundEngine& operator=(const SdlSoundEngine&) = delete;

  std::int16_t LoadSound(std::string_view path) override;
  void FreeSound(int buffer) override;
  void StartSound(int buffer) override;
  void StopSound(int buffer) override;
  void StopAllSounds() override;
  void SetSoundVolume(int buffer, int volume) override;
  void SetSoundPan(int buffer, int pan) override;

  // Whether the buffer's channel is playing (for the tests and the curious).
  bool Playing(int buffer) const;
  // The buffer's channel volume on the mixer's 0 .. 128 scale; -1 for no buffer.
  int MixerVolumeOf(int buffer) const;
  // The sound files asked for that do not exist.
  const MissingFiles& Missing() const { return missing_; }

 private:
  struct Buffer {
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
  };
  enum class Device { NotTried, Open, Missing };

  bool EnsureDevice();
  const Buffer* Find(int buffer) const;

  Device device_ = Device::NotTried;
  std::map<int, Buffer> buffers_;
  int nextNumber_ = 1;
  MissingFiles missing_;
};

}  // namespace corv::engine
