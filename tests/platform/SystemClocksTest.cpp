/*
 * Checks the calendar texts and the seconds counter. Fixed dates go through TextsOf, so weekday,
 * day, month and time can be compared exactly; Now is only compared with the system's local time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/SystemClocks.h"

namespace corv::platform {
namespace {

std::tm LocalTime(int year, int month, int day, int weekday, int hour, int minute, int second) {
  // A tm counts years from 1900 and months from 0. The weekday, 0 for Sunday, is passed in and not
  // worked out, so callers must give the one that suits the date.
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_wday = weekday;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

void ExpectTexts(const CalendarTexts& texts, const CalendarTexts& expected) {
  EXPECT_EQ(texts.weekday, expected.weekday);
  EXPECT_EQ(texts.day, expected.day);
  EXPECT_EQ(texts.month, expected.month);
  EXPECT_EQ(texts.time, expected.time);
}

TEST(LocaleCalendarClock, TextsInTheCLocale) {
  const LocaleCalendarClock clock("C");
  ExpectTexts(clock.TextsOf(LocalTime(2026, 12, 5, 6, 7, 4, 9)),
              {"Saturday", "5", "Dec", "07:04:09"});
  ExpectTexts(clock.TextsOf(LocalTime(2027, 1, 31, 0, 23, 59, 59)),
              {"Sunday", "31", "Jan", "23:59:59"});
}

TEST(LocaleCalendarClock, TakesTheUsersTimeLocaleAndFallsBackToC) {
  ::setenv("LC_ALL", "C", 1);
  const LocaleCalendarClock fromEnvironment;
  ::unsetenv("LC_ALL");
  // No such locale is expected to exist; the clock must still be built and give the C texts.
  const LocaleCalendarClock unknown("xx_NOWHERE.UTF-8");
  for (const LocaleCalendarClock* clock : {&fromEnvironment, &unknown}) {
    ExpectTexts(clock->TextsOf(LocalTime(2026, 9, 14, 1, 12, 0, 0)),
                {"Monday", "14", "Sep", "12:00:00"});
  }
}

TEST(LocaleCalendarClock, NowGivesTodaysDayWithoutLeadingZero) {
  LocaleCalendarClock clock("C");
  const CalendarTexts texts = clock.Now();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  EXPECT_EQ(texts.day, std::to_string(local.tm_mday));
  EXPECT_FALSE(texts.weekday.empty());
  // Eight characters are HH:MM:SS, so the hour keeps its leading zero although the day has none.
  EXPECT_EQ(texts.time.size(), 8u) << texts.time;
}

TEST(MonotonicSecondsClock, CountsSecondsWithTheirFraction) {
  MonotonicSecondsClock clock;
  const double before = clock.Seconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  const double after = clock.Seconds();
  // A clock counting whole seconds would show 0 or 1 here and fail one of the two bounds.
  EXPECT_GE(after - before, 0.25);
  EXPECT_LT(after - before, 1.0);
}

}  // namespace
}  // namespace corv::platform
