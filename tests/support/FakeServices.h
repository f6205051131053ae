/*
 * Gathers the fakes into one fixture that supplies a display window's services, so a test can
 * script them before the window code runs and read what they recorded afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FakeClocks.h"
#include "FakeEngines.h"
#include "FakeMessageBoxes.h"
#include "FakeStore.h"
#include "platform/Cursor.h"
#include "platform/Random.h"
#include "platform/ScreenSaverState.h"
#include "saver/Form1.h"

namespace corv::testing {

class FakeWindows final : public saver::ProgramWindows {
 public:
  void UnloadControlBox() override { log.push_back("UnloadControlBox"); }
  void UnloadPreview() override { log.push_back("UnloadPreview"); }
  // Control returns to the caller, so code after the call still runs in a test.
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
  // Runs on the same clock as the services, so moving ticks.now also moves the frame periods.
  // Members are built in declaration order, so ticks must stay above.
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

  // Filled by position, so the order here must follow that of Form1Services.
  saver::Form1Services Services() {
    return {store,  sprites,     sound,    modes,  ticks,   calendar,   seconds,
            cursor, screenSaver, messages, random, windows, "/install/"};
  }
};

}  // namespace corv::testing
