#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controlbox/Controls.h"

namespace corv::controlbox {

// The numbers a setting control can take, both ends included.
struct Range {
  int low = 0;
  int high = -1;
  bool Holds(int value) const { return value >= low && value <= high; }
};

// Check boxes 0 and 1; a scroll bar between its Min and Max; an option array the numbers its
// members stand for; the font list its positions (`listCount` of them).
Range AcceptedRange(const Control& control, int listCount = 0);

// The number an option button stands for: its index, or its index + 1 (`Bottom`, `WaterType`).
int OptionValue(const Control& member);

// What loading assigns to a numeric control (check box, Boolean box, scroll bar, option array,
// font list): the stored text converted as the control's row says when the control can take the
// result, else the key's first-run value converted the same way. nullopt when even that does
// not fit (a font position in an empty list): the control is then left as it is.
std::optional<int> LoadedNumber(const Control& control, std::string_view stored, int listCount = 0);

// What loading assigns to a text control: the stored text, except that a `SoundOff` text that
// does not read as a number is replaced by the key's first-run value.
std::string LoadedText(const Control& control, std::string_view stored);

// The text a control's writer stores for `value`: "0"/"1" for a check box, "True"/"False" for
// an ocean bottom, the decimal text of a bar's value, the number an option button stands for.
std::string WrittenText(const Control& control, int value);

// Scroll bars keep their ends: a bar whose Min exceeds its Max has Min at its left or top end.
// The toolkit's bars want their smaller end there, so a value travels as a position between
// the smaller and the larger end, mirrored where Min > Max. The mapping is its own inverse.
int BarPosition(const Control& bar, int value);
inline int BarValue(const Control& bar, int position) { return BarPosition(bar, position); }

// `LoadWaterPreview`'s fit and centre, all in twips: each dimension of the picture is cut to
// the frame's when it is larger, then the image is centred, each half rounded down.
Twips FitPreview(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight);

}  // namespace corv::controlbox
