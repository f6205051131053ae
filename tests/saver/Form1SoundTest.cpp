/*
 * Tests the life of the bubble sound by comparing the calls logged by a fake sound service. The S
 * key frees the old buffer, loads a new one and applies the stored Sound setting. Two independent
 * counters then switch the sound off: Timer2 counts seconds and stops playback, while TimerApp
 * counts minutes and frees the buffer. The tests call the timer handlers directly, so hours pass
 * in a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"

namespace {

using corv::saver::Form1;
using corv::saver::Int16;
using corv::testing::Form1Fixture;
using Log = std::vector<std::string>;

constexpr int kQ = 81, kS = 83;

class Form1SoundTest : public ::testing::Test {
 protected:
  Form1SoundTest() {
    // Ends in a slash because the file name is appended to it as it stands.
    form.InstallPath = "/install/";
    form.Volume = -769;
  }

  // The switch-off state as the load leaves it for the stored SoundOff value.
  void SwitchOffAfter(const char* soundOffValue) {
    form.SoundOffValue = soundOffValue;
    // The 0 is what comes back when the value matches no offered minute.
    form.SoundOffSeconds = Form1::SwitchOffSeconds(soundOffValue, 0);
  }

  void PressS() { form.TegoDDrw1_KeyDown(kS, 0); }

  // Compares whole log lines, so the sound's number must be part of the text, as in "FreeSound 1".
  long Count(const std::string& call) const {
    return std::count(fx.sound.log.begin(), fx.sound.log.end(), call);
  }

  // Seconds of Timer2 ticks until the first stop; 0 when none came.
  int SecondsToFirstStop(int limit) {
    for (int second = 1; second <= limit; ++second) {
      // Emptied before every tick, so a stop found belongs to this very second; entries logged
      // before the call are lost.
      fx.sound.log.clear();
      form.Timer2_Timer();
      if (Count("StopAllSounds") > 0) return second;
    }
    return 0;
  }

  Form1Fixture fx;
  Form1 form{fx.Services()};
};

// --- starting ---

struct SoundSettingCase {
  const char* what;
  const char* stored;  // nullptr: no Sound key
  Int16 sound;
  // Calls expected after the free and the load, which happen for any Sound value.
  Log afterLoad;
};

void PrintTo(const SoundSettingCase& c, std::ostream* os) { *os << c.what; }

class SoundSettingTest : public Form1SoundTest,
                         public ::testing::WithParamInterface<SoundSettingCase> {};

TEST_P(SoundSettingTest, LoadsThenStartsStopsOrLeavesTheBuffer) {
  const SoundSettingCase& c = GetParam();
  if (c.stored) fx.store.Set("Settings", "Sound", c.stored);
  fx.sound.loadResult = 3;
  PressS();
  EXPECT_EQ(form.Sound, c.sound);
  EXPECT_EQ(form.SoundId, 3);
  // No buffer is loaded yet, and the free is still called, with 0.
  Log expected{"FreeSound 0", "LoadSound /install/bubbles1.wav"};
  expected.insert(expected.end(), c.afterLoad.begin(), c.afterLoad.end());
  EXPECT_EQ(fx.sound.log, expected);
}

// A missing key counts as 1. The value 0 stops the fresh buffer, and 2 is kept as it is but
// neither starts nor stops anything.
INSTANTIATE_TEST_SUITE_P(
    Values, SoundSettingTest,
    ::testing::Values(
        SoundSettingCase{
            "On", "1", 1, {"StartSound 3", "SetSoundVolume 3 -769", "SetSoundPan 3 0"}},
        SoundSettingCase{
            "Missing", nullptr, 1, {"StartSound 3", "SetSoundVolume 3 -769", "SetSoundPan 3 0"}},
        SoundSettingCase{"Off", "0", 0, {"StopSound 3"}}, SoundSettingCase{"Other", "2", 2, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Form1SoundTest, SoundIsReadAgainButVolumeIsNot) {
  form.Sound = 1;
  fx.store.Set("Settings", "Sound", "0");
  fx.store.Set("Settings", "Volume", "-2500");
  PressS();
  EXPECT_EQ(form.Sound, 0);
  fx.store.Set("Settings", "Sound", "1");
  PressS();
  EXPECT_EQ(fx.sound.log.back(), "SetSoundPan 1 0");
  // The one start still uses the volume in the form, not the -2500 now in the store.
  EXPECT_EQ(Count("SetSoundVolume 1 -769"), 1);
}

TEST_F(Form1SoundTest, QThenSRestartsFromAFreshBuffer) {
  PressS();
  form.TegoDDrw1_KeyDown(kQ, 0);
  fx.sound.loadResult = 2;
  fx.sound.log.clear();
  PressS();
  // The number freed is the old buffer's, 1; the start, volume and pan must use the new one, 2.
  EXPECT_EQ(fx.sound.log, (Log{"FreeSound 1", "LoadSound /install/bubbles1.wav", "StartSound 2",
                               "SetSoundVolume 2 -769", "SetSoundPan 2 0"}));
  EXPECT_FALSE(fx.windows.ended);
}

// --- switching off ---

struct SwitchOffCase {
  const char* value;
  Int16 seconds;
};

void PrintTo(const SwitchOffCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class SwitchOffTest : public ::testing::TestWithParam<SwitchOffCase> {};

// The text is compared as a number, so "05" and "5.0" both give 300. It is looked up, not
// multiplied: "7" gives the fallback 0, not 420.
TEST_P(SwitchOffTest, OfferedMinutesMatchByValue) {
  EXPECT_EQ(Form1::SwitchOffSeconds(GetParam().value, 0), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Table, SwitchOffTest,
                         ::testing::Values(SwitchOffCase{"1", 60}, SwitchOffCase{"5", 300},
                                           SwitchOffCase{"05", 300}, SwitchOffCase{"5.0", 300},
                                           SwitchOffCase{"45", 2700}, SwitchOffCase{"480", 28800},
                                           SwitchOffCase{"7", 0}, SwitchOffCase{"481", 0},
                                           SwitchOffCase{"-5", 0}, SwitchOffCase{"Never", 0}),
                         [](const auto& info) {
                           std::string name = info.param.value;
                           // Test names may hold only letters, digits and underscores: "5.0"
                           // becomes Value_5_0 and "-5" becomes Value_m5.
                           std::replace(name.begin(), name.end(), '.', '_');
                           std::replace(name.begin(), name.end(), '-', 'm');
                           return "Value_" + name;
                         });

TEST(Form1SwitchOff, UnmatchedValueKeepsTheSecondsItHad) {
  EXPECT_EQ(Form1::SwitchOffSeconds("7", 120), 120);
}

TEST_F(Form1SoundTest, NeverStopsNorFrees) {
  SwitchOffAfter("Never");
  PressS();
  // Runs past the restart of the seconds after 86398. A running count would stand at 100000 -
  // 86399 = 13601, so the 0 below shows that it never ran.
  for (int second = 0; second < 100000; ++second) form.Timer2_Timer();
  for (int minute = 0; minute < 2000; ++minute) form.TimerApp_Timer();
  EXPECT_EQ(Count("StopAllSounds"), 0);
  EXPECT_EQ(Count("FreeSound 1"), 0);
  EXPECT_EQ(form.SoundSeconds, 0);
}

TEST_F(Form1SoundTest, FiveMinutesStopsAt300SecondsAndFreesAtTheFifthMinute) {
  SwitchOffAfter("5");
  PressS();
  EXPECT_EQ(SecondsToFirstStop(1000), 300);
  fx.sound.log.clear();
  form.Timer2_Timer();
  EXPECT_EQ(Count("StopAllSounds"), 1) << "the stop repeats at every later tick";
  fx.sound.log.clear();
  for (int minute = 1; minute <= 4; ++minute) form.TimerApp_Timer();
  EXPECT_TRUE(fx.sound.log.empty());
  // The fifth minute tick frees the buffer, however many seconds Timer2 has counted.
  form.TimerApp_Timer();
  EXPECT_EQ(fx.sound.log, (Log{"FreeSound 1"}));
  for (int minute = 6; minute <= 100; ++minute) form.TimerApp_Timer();
  EXPECT_EQ(Count("FreeSound 1"), 1);
}

TEST_F(Form1SoundTest, RestartAfterTheSwitchOffLastsUntilTheNextTick) {
  SwitchOffAfter("5");
  PressS();
  for (int second = 1; second <= 300; ++second) form.Timer2_Timer();
  fx.sound.log.clear();
  // S starts the sound but leaves the seconds at 300, so the next tick is past the limit again.
  PressS();
  EXPECT_EQ(Count("StartSound 1"), 1);
  form.Timer2_Timer();
  EXPECT_EQ(fx.sound.log.back(), "StopAllSounds");
}

// The two counters treat "7" differently: its seconds fall back to 0, so the first tick stops the
// sound, while the minutes are compared with the value itself and free at 7.
TEST_F(Form1SoundTest, ValueOutsideTheTableStopsAtOnceAndFreesAtItsMinute) {
  SwitchOffAfter("7");
  PressS();
  EXPECT_EQ(SecondsToFirstStop(10), 1);
  fx.sound.log.clear();
  for (int minute = 1; minute <= 6; ++minute) form.TimerApp_Timer();
  EXPECT_TRUE(fx.sound.log.empty());
  form.TimerApp_Timer();
  EXPECT_EQ(fx.sound.log, (Log{"FreeSound 1"}));
}

TEST_F(Form1SoundTest, SecondsStartOverAfter86398) {
  SwitchOffAfter("5");
  form.SoundSeconds = 86398;
  form.Timer2_Timer();
  EXPECT_EQ(form.SoundSeconds, 0);
  // The tick that resets the count still stops the sound; after it, a full 300 seconds pass before
  // the next stop.
  EXPECT_EQ(Count("StopAllSounds"), 1);
  EXPECT_EQ(SecondsToFirstStop(1000), 300);
}

struct FreeMinuteCase {
  const char* value;
  int minute;
};

void PrintTo(const FreeMinuteCase& c, std::ostream* os) { *os << '"' << c.value << '"'; }

class FreeMinuteTest : public Form1SoundTest,
                       public ::testing::WithParamInterface<FreeMinuteCase> {};

// However long the display runs, the buffer is freed once and the count rests at 32767.
TEST_P(FreeMinuteTest, FreedOnceAtTheNamedMinute) {
  form.SoundOffValue = GetParam().value;
  form.SoundId = 4;
  int freedAt = 0;
  // Goes beyond 32767, the largest 16-bit count, to show that the minutes neither overflow nor
  // come round to the freeing minute again.
  for (int minute = 1; minute <= 40000; ++minute) {
    fx.sound.log.clear();
    form.TimerApp_Timer();
    if (Count("FreeSound 4") == 0) continue;
    EXPECT_EQ(freedAt, 0) << "freed again at minute " << minute;
    freedAt = minute;
  }
  EXPECT_EQ(freedAt, GetParam().minute);
  EXPECT_EQ(form.SoundMinutes, 32767);
}

// With 32767 the count rests on the freeing minute itself, and the buffer must still be freed just
// once.
INSTANTIATE_TEST_SUITE_P(Minutes, FreeMinuteTest,
                         ::testing::Values(FreeMinuteCase{"480", 480}, FreeMinuteCase{"05", 5},
                                           FreeMinuteCase{"32767", 32767}),
                         [](const auto& info) { return "Value_" + std::string(info.param.value); });

}  // namespace
