#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clocks.h"
#include "platform/Cursor.h"
#include "platform/Random.h"
#include "platform/ScreenSaverState.h"
#include "platform/TickClock.h"
#include "saver/Form1.h"

#include "FakeEngines.h"
#include "FakeMessageBoxes.h"
#include "FakeStore.h"

namespace corv::testing {

class FakeTickClock final : public platform::TickClock {
 public:
  std::uint32_t GetTickCount() override { return now; }
  std::uint32_t now = 1000;
};

class FakeCalendarClock final : public platform::CalendarClock {
 public:
  platform::CalendarTexts Now() override { return texts; }
  platform::CalendarTexts texts{"Friday", "18", "Dec", "17:50:29"};
};

class FakeSecondsClock final : public platform::SecondsClock {
 public:
  double Seconds() override { return now; }
  double now = 0;
};

class FakeWindows final : public saver::ProgramWindows {
 public:
  void UnloadControlBox() override { log.push_back("UnloadControlBox"); }
  void UnloadPreview() override { log.push_back("UnloadPreview"); }
  void EndProgram() override {
    log.push_back("EndProgram");
    ended = true;
  }
  bool ended = false;
  std::vector<std::string> log;
};

// Every fake a display window needs, and the window built on them.
struct Form1Fixture {
  FakeStore store;
  FakeTickClock ticks;
  FakeSpriteEngine sprites{ticks};
  FakeSoundEngine sound;
  FakeDisplayModes modes;
  FakeCalendarClock calendar;
  FakeSecondsClock seconds;
  platform::CursorCount cursor;
  platform::KeptScreenSaverState screenSaver;
  FakeMessageBoxes messages;
  platform::Random random;
  FakeWindows windows;

  saver::Form1Services Services() {
    return {store,  sprites, sound,       modes,    ticks,  calendar, seconds,
            cursor, screenSaver, messages, random, windows, "/install/"};
  }
};

}  // namespace corv::testing
