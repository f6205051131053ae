#include "engine/SdlSoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/SoundLevels.h"
#include "platform/MediaFile.h"
#include "platform/PathResolver.h"

namespace corv::engine {

SdlSoundEngine::~SdlSoundEngine() {
  if (device_ != Device::Open) return;
  Mix_HaltChannel(-1);
  for (auto& [number, buffer] : buffers_) Mix_FreeChunk(buffer.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundEngine::EnsureDevice() {
  if (device_ == Device::NotTried) {
    device_ = Device::Missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) {
        device_ = Device::Open;
      } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  return device_ == Device::Open;
}

std::int16_t SdlSoundEngine::LoadSound(std::string_view path) {
  if (nextNumber_ > std::numeric_limits<std::int16_t>::max() || !EnsureDevice()) return 0;
  const std::optional<std::string> file = platform::ResolvePath(path);
  if (!file) {
    missing_.Note(path);
    return 0;
  }
  // Only a file that may be read and whose header fits it reaches the mixer's decoder.
  const std::optional<std::vector<std::uint8_t>> bytes =
      platform::ReadMediaFile(*file, platform::MediaKind::kWave);
  if (!bytes) return 0;
  Mix_Chunk* chunk =
      Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!chunk) return 0;
  const int number = nextNumber_++;
  const int channel = number - 1;
  if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 1);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  Mix_SetPanning(channel, 255, 255);
  buffers_.emplace(number, Buffer{chunk, channel});
  return static_cast<std::int16_t>(number);
}

const SdlSoundEngine::Buffer* SdlSoundEngine::Find(int buffer) const {
  const auto it = buffers_.find(buffer);
  return it != buffers_.end() ? &it->second : nullptr;
}

void SdlSoundEngine::FreeSound(int buffer) {
  const Buffer* b = Find(buffer);
  if (!b) return;
  Mix_HaltChannel(b->channel);
  Mix_FreeChunk(b->chunk);
  buffers_.erase(buffer);
}

void SdlSoundEngine::StartSound(int buffer) {
  const Buffer* b = Find(buffer);
  if (!b || Mix_Playing(b->channel)) return;
  Mix_PlayChannel(b->channel, b->chunk, -1);
}

void SdlSoundEngine::StopSound(int buffer) {
  if (const Buffer* b = Find(buffer)) Mix_HaltChannel(b->channel);
}

void SdlSoundEngine::StopAllSounds() {
  for (const auto& [number, buffer] : buffers_) Mix_HaltChannel(buffer.channel);
}

void SdlSoundEngine::SetSoundVolume(int buffer, int volume) {
  if (const Buffer* b = Find(buffer)) Mix_Volume(b->channel, MixerVolume(volume, MIX_MAX_VOLUME));
}

void SdlSoundEngine::SetSoundPan(int buffer, int pan) {
  const Buffer* b = Find(buffer);
  if (!b) return;
  const PanLevels levels = PanToLevels(pan);
  Mix_SetPanning(b->channel, static_cast<Uint8>(levels.left), static_cast<Uint8>(levels.right));
}

bool SdlSoundEngine::Playing(int buffer) const {
  const Buffer* b = Find(buffer);
  return b && Mix_Playing(b->channel) != 0;
}

int SdlSoundEngine::MixerVolumeOf(int buffer) const {
  const Buffer* b = Find(buffer);
  return b ? Mix_Volume(b->channel, -1) : -1;
}

}  // namespace corv::engine
