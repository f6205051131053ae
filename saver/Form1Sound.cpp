#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string_view>

#include "saver/Form1.h"
#include "settings/Convert.h"

namespace corv::saver {

namespace {

constexpr std::string_view kNever = "Never";
constexpr std::string_view kSoundFile = "bubbles1.wav";

// The switch-off times the control box offers, in minutes.
constexpr std::array<int, 19> kSwitchOffMinutes{1,  2,  3,   4,   5,   10,  15,  20,  30, 45,
                                                60, 90, 120, 180, 240, 300, 360, 420, 480};

// Past this the count of seconds starts over, so the next stop comes SoundOffSeconds later.
constexpr Int32 kLastSoundSecond = 86398;

// The SoundOff setting compared by its numeric value: "5", "05" and "5.0" all name 5 minutes,
// "Never" names none.
std::optional<double> MinutesOf(std::string_view soundOffValue) {
  return settings::ParseDecimal(soundOffValue);
}

}  // namespace

void Form1::OpenDirectSoundSession() {
  svc_.sound.FreeSound(SoundId);
  SoundId = svc_.sound.LoadSound(InstallPath + std::string(kSoundFile));
  // The control box may have switched the sound since the load, so it is read again here.
  Sound = settings::ReadInt16(svc_.store.ReadSetting("settings", "Sound", "1"), "1");
  if (Sound == 1) {
    svc_.sound.StartSound(SoundId);
    svc_.sound.SetSoundVolume(SoundId, Volume);
    svc_.sound.SetSoundPan(SoundId, 0);
  } else if (Sound == 0) {
    svc_.sound.StopSound(SoundId);
  }
}

// A value that is not one of the offered times leaves SoundOffSeconds at 0, so the first
// tick of Timer2 silences the sound.
void Form1::SoundOff() { SoundOffSeconds = SwitchOffSeconds(SoundOffValue, SoundOffSeconds); }

Int16 Form1::SwitchOffSeconds(std::string_view soundOffValue, Int16 seconds) {
  const std::optional<double> minutes = MinutesOf(soundOffValue);
  if (!minutes) return seconds;
  const auto* row = std::find(kSwitchOffMinutes.begin(), kSwitchOffMinutes.end(), *minutes);
  return row == kSwitchOffMinutes.end() ? seconds : static_cast<Int16>(*row * 60);
}

// From the switch-off second on the sound is stopped at every tick, so a restart with the S
// key lasts until the next one.
void Form1::Timer2_Timer() {
  if (SoundOffValue == kNever) return;
  ++SoundSeconds;
  if (SoundSeconds >= SoundOffSeconds) svc_.sound.StopAllSounds();
  if (SoundSeconds > kLastSoundSecond) SoundSeconds = 0;
}

// The buffer is freed once, at the minute the setting names. The count stops at the top of its
// range, and a stopped count matches nothing more however long the display runs.
void Form1::TimerApp_Timer() {
  if (SoundMinutes == std::numeric_limits<Int16>::max()) return;
  ++SoundMinutes;
  const std::optional<double> minutes = MinutesOf(SoundOffValue);
  if (minutes && *minutes == SoundMinutes) svc_.sound.FreeSound(SoundId);
}

}  // namespace corv::saver
