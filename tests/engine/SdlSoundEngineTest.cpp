/*
 * Plays real WAV files through SDL_mixer and checks the sound engine's numbered buffers: loading,
 * looping, stopping, freeing, volume, and what happens to bad numbers and bad files. What the
 * public calls do not tell, whether a buffer plays and at which mixer volume, is read through
 * EngineProbe. Most tests share a fixture with one short sound and a new engine, so their buffer
 * numbers start at 1. The last test makes its own engine under an audio driver that does not
 * exist.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "EngineProbe.h"
#include "MediaFiles.h"
#include "SdlMemoryCeiling.h"
#include "engine/SdlSoundEngine.h"

namespace corv::engine {
namespace {

using testing::EngineProbe;

// The path is built from the folder, so folder_ must stay declared before wav_. The engine comes
// last and is therefore destroyed first, while the folder object still exists.
class SdlSoundEngineTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::WriteWav(wav_, 200); }

  testing::TempFolder folder_;
  const std::string wav_ = folder_.File("bubbles1.wav");
  SdlSoundEngine sound_;
};

// Loading one file twice gives two buffers, each with its own number. Numbers begin at 1 because 0
// means that a load failed.
TEST_F(SdlSoundEngineTest, LoadsIntoNumberedBuffersThatWaitForStart) {
  const std::int16_t first = sound_.LoadSound(wav_);
  const std::int16_t second = sound_.LoadSound(wav_);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(EngineProbe::Playing(sound_, first));
  EXPECT_FALSE(EngineProbe::Playing(sound_, second));
}

TEST_F(SdlSoundEngineTest, AStartedBufferLoopsUntilStopped) {
  const int buffer = sound_.LoadSound(wav_);
  sound_.StartSound(buffer);
  EXPECT_TRUE(EngineProbe::Playing(sound_, buffer));
  // Well past the sound's own length of 200 ms it still plays.
  SDL_Delay(500);
  EXPECT_TRUE(EngineProbe::Playing(sound_, buffer));
  sound_.StopSound(buffer);
  EXPECT_FALSE(EngineProbe::Playing(sound_, buffer));
  // Stopping a stopped buffer must not hinder the next start.
  sound_.StopSound(buffer);
  sound_.StartSound(buffer);
  EXPECT_TRUE(EngineProbe::Playing(sound_, buffer));
}

// The device opens on a thread of its own: what the display asks of its buffers at once (as the
// display's load does) holds once it is open.
TEST_F(SdlSoundEngineTest, WhatIsAskedRightAfterTheLoadIsDone) {
  const int a = sound_.LoadSound(wav_);
  const int b = sound_.LoadSound(wav_);
  const int c = sound_.LoadSound(wav_);
  sound_.StartSound(a);
  // Volumes are hundredths of a decibel: -600 is -6 dB, and 128 * 10^(-6/20) is 64.2, cut to the
  // 64 expected below.
  sound_.SetSoundVolume(a, -600);
  sound_.SetSoundPan(a, 0);
  sound_.StartSound(b);
  sound_.StopSound(b);
  sound_.StartSound(c);
  // Freed straight after its start; the probe's -1 below means that the number names no buffer.
  sound_.FreeSound(c);
  EXPECT_TRUE(EngineProbe::Playing(sound_, a));
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, a), 64);
  EXPECT_FALSE(EngineProbe::Playing(sound_, b));
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, b), MIX_MAX_VOLUME);
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, c), -1);
}

TEST_F(SdlSoundEngineTest, StopAllSilencesEveryBuffer) {
  const int a = sound_.LoadSound(wav_);
  const int b = sound_.LoadSound(wav_);
  sound_.StartSound(a);
  sound_.StartSound(b);
  sound_.StopAllSounds();
  EXPECT_FALSE(EngineProbe::Playing(sound_, a));
  EXPECT_FALSE(EngineProbe::Playing(sound_, b));
  // With nothing playing, a second call has to be harmless.
  sound_.StopAllSounds();
}

TEST_F(SdlSoundEngineTest, FreeingSilencesTheBufferAndMayBeDoneTwice) {
  const int buffer = sound_.LoadSound(wav_);
  const int other = sound_.LoadSound(wav_);
  sound_.StartSound(buffer);
  sound_.StartSound(other);
  sound_.FreeSound(buffer);
  EXPECT_FALSE(EngineProbe::Playing(sound_, buffer));
  sound_.FreeSound(buffer);
  // A freed number stays dead: starting it neither revives it nor touches the other buffer.
  sound_.StartSound(buffer);
  EXPECT_FALSE(EngineProbe::Playing(sound_, buffer));
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, buffer), -1);
  EXPECT_TRUE(EngineProbe::Playing(sound_, other));
}

TEST_F(SdlSoundEngineTest, VolumeInHundredthsOfADecibelSetsTheMixerVolume) {
  const int buffer = sound_.LoadSound(wav_);
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, buffer), MIX_MAX_VOLUME);
  sound_.SetSoundVolume(buffer, -600);
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, buffer), 64);
  // -25 dB: 128 * 10^(-25/20) is 7.2, which gives 7.
  sound_.SetSoundVolume(buffer, -2500);
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, buffer), 7);
  sound_.SetSoundVolume(buffer, 0);
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, buffer), MIX_MAX_VOLUME);
  sound_.SetSoundPan(buffer, 0);
  sound_.StartSound(buffer);
  EXPECT_TRUE(EngineProbe::Playing(sound_, buffer));
}

TEST_F(SdlSoundEngineTest, NumbersThatNameNoBufferDoNothing) {
  const int buffer = sound_.LoadSound(wav_);
  sound_.SetSoundVolume(buffer, -1000);
  // Zero, a negative number, the first number past the last buffer, and the largest value
  // LoadSound's 16-bit result can hold.
  for (const int unknown : {0, -1, buffer + 1, 32767}) {
    sound_.StartSound(unknown);
    sound_.StopSound(unknown);
    sound_.SetSoundVolume(unknown, 0);
    sound_.SetSoundPan(unknown, 0);
    sound_.FreeSound(unknown);
    EXPECT_FALSE(EngineProbe::Playing(sound_, unknown)) << unknown;
    EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, unknown), -1) << unknown;
  }
  // The real buffer is as it was: -1000 gave 128 * 10^(-10/20) = 40.5, cut to 40. Had an unknown
  // number reached it, its volume would be back at 128 or the buffer gone.
  EXPECT_FALSE(EngineProbe::Playing(sound_, buffer));
  EXPECT_EQ(EngineProbe::MixerVolumeOf(sound_, buffer), 40);
}

TEST_F(SdlSoundEngineTest, AFileThatDoesNotLoadGivesZero) {
  EXPECT_EQ(sound_.LoadSound(folder_.File("missing.wav")), 0);
  const std::string notWave = folder_.File("noise.wav");
  std::ofstream(notWave) << "RIFF but not really";
  EXPECT_EQ(sound_.LoadSound(notWave), 0);
  // Failed loads use up no number, so the first good file still gets 1.
  EXPECT_EQ(sound_.LoadSound(wav_), 1);
  EXPECT_EQ(sound_.LoadSound(folder_.File("missing.wav")), 0);
  // Asked for twice, the missing file is listed once. The damaged one exists, so it is not listed.
  EXPECT_EQ(sound_.Missing().Paths(), std::vector<std::string>{folder_.File("missing.wav")});
}

// Files the surroundings can give in place of the sound load as a damaged one does, without a
// wait and without asking for more memory than the file holds.
TEST_F(SdlSoundEngineTest, ASoundThatCannotBeTrustedGivesZero) {
  struct Case {
    std::string name;
    std::function<void(const std::string&)> make;
  };
  // The first two files promise more sound data than they hold, the second by a single byte. A
  // plain open of a FIFO waits until something writes to it, hence the deadline set before the
  // first load.
  const std::vector<Case> cases = {
      {"claims.wav", [](auto& f) { testing::WriteWavClaiming(f, 0x7FFFFFF0u, 70000); }},
      {"short.wav", [](auto& f) { testing::WriteWavClaiming(f, 4000, 3999); }},
      {"fifo.wav", [](auto& f) { testing::MakeFifo(f); }},
      {"zeroes.wav", [](auto& f) { testing::LinkToZeroes(f); }},
      {"folder.wav", [](auto& f) { testing::MakeFolder(f); }},
  };
  const testing::Deadline deadline(30);
  for (const Case& c : cases) {
    const std::string file = folder_.File(c.name);
    c.make(file);
    EXPECT_EQ(sound_.LoadSound(file), 0) << c.name;
    // Taking the record also resets it, so a refusal is charged to the file that caused it.
    EXPECT_EQ(testing::TakeLargestRefusedSdlRequest(), 0u) << c.name;
  }
  // The counterpart of short.wav: with the last byte present the file loads.
  testing::WriteWavClaiming(folder_.File("exact.wav"), 4000, 4000);
  EXPECT_EQ(sound_.LoadSound(folder_.File("exact.wav")), 1);
}

// The device opens on a thread of its own, so the first load cannot know that it will not open:
// its number names no buffer once that is known, and every load after gives 0.
TEST(SdlSoundEngineWithoutDevice, NoLoadNamesABufferAndEverythingStaysSilent) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  const std::string kept = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  testing::TempFolder folder;
  const std::string wav = folder.File("bubbles1.wav");
  testing::WriteWav(wav, 100);
  {
    // The inner scope makes the engine live and die under the false driver name, before the
    // environment is put back.
    SdlSoundEngine sound;
    const int first = sound.LoadSound(wav);
    sound.StartSound(first);
    sound.SetSoundVolume(first, -100);
    EXPECT_FALSE(EngineProbe::Playing(sound, first));
    EXPECT_EQ(EngineProbe::MixerVolumeOf(sound, first), -1);
    EXPECT_EQ(sound.LoadSound(wav), 0);
    EXPECT_EQ(sound.LoadSound(wav), 0);
    sound.StartSound(0);
    sound.SetSoundVolume(0, -100);
    sound.StopAllSounds();
    sound.FreeSound(0);
    sound.FreeSound(first);
    EXPECT_FALSE(EngineProbe::Playing(sound, 0));
  }
  if (driver) {
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  } else {
    // A variable that was not set must be removed again; an empty one would not be the same.
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace corv::engine
