/*
 * Gives calendar texts in one fixed locale and seconds from a steady clock. The locale handle is
 * opened in the constructor, used by each formatting call and freed in the destructor, so the
 * process-wide locale is not touched.
 */
#include "platform/SystemClocks.h"

#include <chrono>
#include <string>

namespace corv::platform {

namespace {

// A name the system does not know falls back to "C".
locale_t OpenTimeLocale(const char* name) {
  if (locale_t locale = ::newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr))) {
    return locale;
  }
  return ::newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(nullptr));
}

std::string Format(const char* format, const std::tm& local, locale_t locale) {
  char text[256];
  // A text that does not fit gives length 0, hence an empty string.
  const std::size_t length = ::strftime_l(text, sizeof text, format, &local, locale);
  return std::string(text, length);
}

}  // namespace

LocaleCalendarClock::LocaleCalendarClock(const char* localeName)
    : locale_(OpenTimeLocale(localeName)) {}

LocaleCalendarClock::~LocaleCalendarClock() {
  if (locale_) ::freelocale(locale_);
}

CalendarTexts LocaleCalendarClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return TextsOf(local);
}

CalendarTexts LocaleCalendarClock::TextsOf(const std::tm& local) const {
  return CalendarTexts{
      .weekday = Format("%A", local, locale_),
      .day = std::to_string(local.tm_mday),
      .month = Format("%b", local, locale_),
      .time = Format("%X", local, locale_),
  };
}

double MonotonicSecondsClock::Seconds() {
  // The starting point is unspecified, so only differences between readings mean anything.
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

}  // namespace corv::platform
