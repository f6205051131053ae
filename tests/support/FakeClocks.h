#pragma once

#include <cstdint>

#include "platform/Clocks.h"
#include "platform/TickClock.h"

namespace corv::testing {

// A tick count that moves only when a test moves it.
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

}  // namespace corv::testing
