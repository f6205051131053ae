#pragma once

#include <SDL_mixer.h>

#include <mutex>

#include "engine/SdlSoundEngine.h"
#include "engine/SdlSpriteEngine.h"

namespace corv::testing {

// What the SDL engines have done so far, for the tests and benchmarks: that the sprite engine's
// pictures and texts are made once and shared, and what the sound engine's channels play.
struct EngineProbe {
  // How many picture files it has decoded.
  static int PicturesDecoded(const engine::SdlSpriteEngine& engine) {
    return engine.pictures_.decodes_;
  }
  // How many texts it has rasterised.
  static int TextsRendered(const engine::SdlSpriteEngine& engine) { return engine.texts_.renders_; }

  // Whether the buffer's channel is playing, once the audio device has been tried.
  static bool Playing(const engine::SdlSoundEngine& sound, int buffer) {
    sound.WaitForDevice();
    const std::lock_guard lock(sound.mutex_);
    const auto it = sound.buffers_.find(buffer);
    return it != sound.buffers_.end() && it->second.chunk && Mix_Playing(it->second.channel) != 0;
  }
  // The buffer's channel volume on the mixer's 0 .. 128 scale, once the audio device has been
  // tried; -1 for no buffer.
  static int MixerVolumeOf(const engine::SdlSoundEngine& sound, int buffer) {
    sound.WaitForDevice();
    const std::lock_guard lock(sound.mutex_);
    const auto it = sound.buffers_.find(buffer);
    return it != sound.buffers_.end() && it->second.chunk ? Mix_Volume(it->second.channel, -1) : -1;
  }
};

}  // namespace corv::testing
