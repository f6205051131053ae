/*
 * Plays wave files in endless loops through SDL_mixer. The first successful LoadSound starts a
 * thread that opens the audio device; until it is open, a buffer holds its file's bytes and the
 * volume, pan and start asked of it, and FinishOpening then applies them. The mutex guards the
 * buffers and the device state, which that thread shares with the callers.
 */
#include "engine/SdlSoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/MediaFile.h"
#include "platform/PathResolver.h"

namespace corv::engine {

// The join comes first: after it no other thread touches the buffers, so no lock is needed. Unless
// the device is open there are no chunks to free and no subsystem to quit.
SdlSoundEngine::~SdlSoundEngine() {
  WaitForDevice();
  if (device_ != Device::Open) return;
  Mix_HaltChannel(-1);
  for (auto& [number, buffer] : buffers_) Mix_FreeChunk(buffer.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Success leaves the audio subsystem and the mixer open for the destructor to close; a failure
// leaves neither.
bool SdlSoundEngine::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// On the opening thread: every buffer loaded meanwhile gets its chunk and what was asked of it.
void SdlSoundEngine::FinishOpening(bool opened) {
  const std::lock_guard lock(mutex_);
  device_ = opened ? Device::Open : Device::Missing;
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    Buffer& buffer = it->second;
    // Without a device every buffer goes, so later calls with its number find nothing and do
    // nothing.
    if (!opened || !MakeChunk(it->first, buffer)) {
      it = buffers_.erase(it);
      continue;
    }
    // These follow MakeChunk, which sets the channel to full volume and even panning, and precede
    // the start, so the sound begins at its asked levels.
    if (buffer.volume) Mix_Volume(buffer.channel, *buffer.volume);
    if (buffer.pan) {
      Mix_SetPanning(buffer.channel, static_cast<Uint8>(buffer.pan->left),
                     static_cast<Uint8>(buffer.pan->right));
    }
    if (buffer.playing) Mix_PlayChannel(buffer.channel, buffer.chunk, -1);
    ++it;
  }
}

// The buffer's chunk from its file, on a channel of its own; false when the mixer cannot read it.
bool SdlSoundEngine::MakeChunk(int number, Buffer& buffer) {
  // The stream only points into the wave's bytes, so they are released after the load, not before.
  buffer.chunk = Mix_LoadWAV_RW(
      SDL_RWFromConstMem(buffer.wave.data(), static_cast<int>(buffer.wave.size())), 1);
  buffer.wave = {};
  if (!buffer.chunk) return false;
  buffer.channel = number - 1;
  // Passing -1 only asks for the count. With 8 channels, buffer 9 needs channel 8, so the count
  // grows to 9.
  if (Mix_AllocateChannels(-1) <= buffer.channel) Mix_AllocateChannels(buffer.channel + 1);
  Mix_Volume(buffer.channel, MIX_MAX_VOLUME);
  Mix_SetPanning(buffer.channel, 255, 255);
  return true;
}

// Must be called without the mutex held: FinishOpening takes it, and the join would never return.
void SdlSoundEngine::WaitForDevice() const {
  if (opening_.joinable()) opening_.join();
}

std::int16_t SdlSoundEngine::LoadSound(std::string_view path) {
  const std::lock_guard lock(mutex_);
  // Numbers are not reused after FreeSound, so loading ends for good once 32767 has been given
  // out. 0 means failure.
  if (nextNumber_ > std::numeric_limits<std::int16_t>::max() || device_ == Device::Missing) {
    return 0;
  }
  const std::optional<std::string> file = platform::ResolvePath(path);
  if (!file) {
    missing_.Note(path);
    return 0;
  }
  // Only a file that may be read and whose header fits it reaches the mixer's decoder.
  std::optional<std::vector<std::uint8_t>> wave =
      platform::ReadMediaFile(*file, platform::MediaKind::kWave);
  if (!wave) return 0;
  Buffer buffer;
  buffer.wave = std::move(*wave);
  const int number = nextNumber_;
  if (device_ == Device::Open && !MakeChunk(number, buffer)) return 0;
  // Counted only now, so a failed load uses up no number.
  ++nextNumber_;
  buffers_.emplace(number, std::move(buffer));
  if (device_ == Device::NotTried) {
    device_ = Device::Opening;
    // Done with SDL when the device is open: SDL keeps what it holds for a thread it did not
    // start (its error text) until the thread says so.
    opening_ = std::thread([this] {
      // OpenDevice runs before the lock is taken, so callers can go on loading and setting sounds
      // meanwhile.
      FinishOpening(OpenDevice());
      SDL_TLSCleanup();
    });
  }
  return static_cast<std::int16_t>(number);
}

SdlSoundEngine::Buffer* SdlSoundEngine::Find(int buffer) {
  const auto it = buffers_.find(buffer);
  return it != buffers_.end() ? &it->second : nullptr;
}

void SdlSoundEngine::FreeSound(int buffer) {
  const std::lock_guard lock(mutex_);
  Buffer* b = Find(buffer);
  if (!b) return;
  // No chunk means the device is still opening; erasing the buffer is then enough. Otherwise the
  // channel stops before the samples it plays are freed.
  if (b->chunk) {
    Mix_HaltChannel(b->channel);
    Mix_FreeChunk(b->chunk);
  }
  buffers_.erase(buffer);
}

void SdlSoundEngine::StartSound(int buffer) {
  const std::lock_guard lock(mutex_);
  Buffer* b = Find(buffer);
  if (!b) return;
  // While the device opens, the start is only noted. Later, a sound already playing runs on
  // instead of starting over.
  if (!b->chunk) {
    b->playing = true;
  } else if (!Mix_Playing(b->channel)) {
    Mix_PlayChannel(b->channel, b->chunk, -1);
  }
}

void SdlSoundEngine::StopSound(int buffer) {
  const std::lock_guard lock(mutex_);
  Buffer* b = Find(buffer);
  if (!b) return;
  // Cancels a start noted while the device was opening.
  b->playing = false;
  if (b->chunk) Mix_HaltChannel(b->channel);
}

void SdlSoundEngine::StopAllSounds() {
  const std::lock_guard lock(mutex_);
  for (auto& [number, buffer] : buffers_) {
    buffer.playing = false;
    if (buffer.chunk) Mix_HaltChannel(buffer.channel);
  }
}

void SdlSoundEngine::SetSoundVolume(int buffer, int volume) {
  const std::lock_guard lock(mutex_);
  Buffer* b = Find(buffer);
  if (!b) return;
  // Kept already converted to the mixer's scale, so FinishOpening can pass it on as it is.
  b->volume = MixerVolume(volume, MIX_MAX_VOLUME);
  if (b->chunk) Mix_Volume(b->channel, *b->volume);
}

void SdlSoundEngine::SetSoundPan(int buffer, int pan) {
  const std::lock_guard lock(mutex_);
  Buffer* b = Find(buffer);
  if (!b) return;
  b->pan = PanToLevels(pan);
  if (b->chunk) {
    Mix_SetPanning(b->channel, static_cast<Uint8>(b->pan->left), static_cast<Uint8>(b->pan->right));
  }
}

}  // namespace corv::engine
