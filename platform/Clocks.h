#pragma once

#include <string>

namespace corv::platform {

// Today's date and time as the calendar shows them, in the user's locale (LC_TIME).
struct CalendarTexts {
  std::string weekday;     // full weekday name
  std::string day;         // day of the month, no leading zero
  std::string month;       // abbreviated month name
  std::string time;        // time of day in the locale's long time format
};

class CalendarClock {
 public:
  virtual ~CalendarClock() = default;
  virtual CalendarTexts Now() = 0;
};

// Seconds with their fraction that keep counting across midnight (never go back).
class SecondsClock {
 public:
  virtual ~SecondsClock() = default;
  virtual double Seconds() = 0;
};

}  // namespace corv::platform
