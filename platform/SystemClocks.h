#pragma once

#include <locale.h>

#include <ctime>

#include "platform/Clocks.h"

namespace corv::platform {

// Today's texts from the system clock in a time locale of its own, so that the rest of the
// program keeps the "C" locale for its number conversions.
class LocaleCalendarClock final : public CalendarClock {
 public:
  // "" takes the user's LC_TIME from the environment; a locale the system does not have
  // falls back to "C".
  explicit LocaleCalendarClock(const char* localeName = "");
  ~LocaleCalendarClock() override;
  LocaleCalendarClock(const LocaleCalendarClock&) = delete;
  LocaleCalendarClock& operator=(const LocaleCalendarClock&) = delete;

  CalendarTexts Now() override;
  // The texts of a local date and time.
  CalendarTexts TextsOf(const std::tm& local) const;

 private:
  locale_t locale_;
};

// Seconds of the monotonic clock, with their fraction.
class MonotonicSecondsClock final : public SecondsClock {
 public:
  double Seconds() override;
};

}  // namespace corv::platform
