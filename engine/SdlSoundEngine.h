#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/MissingFiles.h"
#include "engine/SoundEngine.h"
#include "engine/SoundLevels.h"

struct Mix_Chunk;

namespace corv::testing {
struct EngineProbe;
}

namespace corv::engine {

// Sound buffers on SDL2_mixer, each buffer with a mixer channel of its own so that its volume
// and balance stay with it. The audio device opens with the first load, on a thread of its own
// (opening it can take a tenth of a second, which the display's start does not wait for): that
// load and those made while the device opens give their buffer's number at once, and what is
// asked of those buffers meanwhile (start, stop, volume, balance, free) is done once the device
// is open. When it cannot open, those numbers name no buffer, every later load gives 0, and the
// display stays silent. A file that is missing or whose header does not fit it gives 0 at once;
// one the mixer cannot decode gives 0 once the device is open, and while it opens, a number that
// names no buffer once it is open.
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

  // The sound files asked for that do not exist.
  const MissingFiles& Missing() const { return missing_; }

 private:
  friend struct testing::EngineProbe;  // reads the channels' state

  struct Buffer {
    Mix_Chunk* chunk = nullptr;      // nullptr until the device is open
    std::vector<std::uint8_t> wave;  // the file, kept until the device is open
    int channel = 0;
    // What was asked of the buffer before it had a chunk.
    bool playing = false;
    std::optional<int> volume;
    std::optional<PanLevels> pan;
  };
  enum class Device { NotTried, Opening, Open, Missing };

  static bool OpenDevice();
  void FinishOpening(bool opened);
  bool MakeChunk(int number, Buffer& buffer);
  Buffer* Find(int buffer);
  void WaitForDevice() const;

  // Guards the buffers and the device's state against the thread that opens the device.
  mutable std::mutex mutex_;
  mutable std::thread opening_;
  Device device_ = Device::NotTried;
  std::map<int, Buffer> buffers_;
  int nextNumber_ = 1;
  MissingFiles missing_;
};

}  // namespace corv::engine
