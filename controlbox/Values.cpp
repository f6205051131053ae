/*
 * Converts between a setting's stored text and the number its control works with. Loading parses
 * the text, checks it against the control's range and falls back to the first-run value, while
 * writing formats by the control's writer. The functions keep no state, so the list count must
 * come from the caller.
 */
#include "controlbox/Values.h"

#include <algorithm>

#include "settings/Convert.h"
#include "settings/Schema.h"

namespace corv::controlbox {

namespace {

std::optional<int> Converted(const Control& control, std::string_view text) {
  if (control.conversion == Conversion::kBooleanText) {
    // Booleans become 1 or 0 so that they pass through the same range check as numbers.
    if (auto value = settings::ParseBooleanText(text)) return *value ? 1 : 0;
    return std::nullopt;
  }
  if (auto value = settings::ParseWholeNumber(text)) return *value;
  return std::nullopt;
}

std::optional<int> Accepted(const Control& control, std::string_view text, int listCount) {
  const std::optional<int> value = Converted(control, text);
  if (value && AcceptedRange(control, listCount).Holds(*value)) return value;
  return std::nullopt;
}

std::string_view FirstRun(const Control& control) {
  return settings::FirstRunValue(control.section, control.key).value;
}

}  // namespace

Range AcceptedRange(const Control& control, int listCount) {
  switch (control.kind) {
    case Kind::kCheckBox:
      return {0, 1};
    case Kind::kHScrollBar:
    case Kind::kVScrollBar:
      return {std::min(control.min, control.max), std::max(control.min, control.max)};
    case Kind::kOptionButton: {
      // Taking off the member's own index gives the number of index 0, so any member yields the
      // same range: with index + 1 and three members, member 2 gives 3 - 2 = 1, hence 1 to 3.
      const int first = OptionValue(control) - control.index;
      return {first, first + static_cast<int>(Members(control).size()) - 1};
    }
    case Kind::kDropDownList:
      // An empty list gives 0 to -1, which holds nothing.
      return {0, listCount - 1};
    default:
      return {};
  }
}

int OptionValue(const Control& member) {
  return member.writer == Writer::kOptionIndex ? member.index : member.index + 1;
}

std::optional<int> LoadedNumber(const Control& control, std::string_view stored, int listCount) {
  if (auto value = Accepted(control, stored, listCount)) return value;
  return Accepted(control, FirstRun(control), listCount);
}

std::string LoadedText(const Control& control, std::string_view stored) {
  if (control.writer == Writer::kSoundOffList && !settings::ParseDecimal(stored)) {
    return std::string(FirstRun(control));
  }
  return std::string(stored);
}

std::string WrittenText(const Control& control, int value) {
  switch (control.writer) {
    case Writer::kCheckTrueFalse:
      return std::string(settings::BoolText(value == 1));
    case Writer::kOptionIndex:
    case Writer::kOptionIndexPlusOne:
    case Writer::kWaterStyle:
      // `value` is ignored here, so `control` must be the chosen member itself.
      return settings::IntText(OptionValue(control));
    default:
      return settings::IntText(value);
  }
}

int BarPosition(const Control& bar, int value) {
  // With Min 100 and Max 10, value 30 becomes position 80, and 80 becomes 30 again.
  return bar.min > bar.max ? bar.min + bar.max - value : value;
}

Twips FitPreview(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight) {
  const int width = std::min(pictureWidth, frameWidth);
  const int height = std::min(pictureHeight, frameHeight);
  // The halves are rounded separately: frame 100 and picture 51 give 50 - 25 = 25, not 49 / 2 =
  // 24.
  return {frameWidth / 2 - width / 2, frameHeight / 2 - height / 2, width, height};
}

}  // namespace corv::controlbox
