#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corv::settings {

// A decimal number as the reading rules accept it: blanks around it, an optional sign,
// digits with at most one decimal point (".5" and "5." included).
std::optional<double> ParseDecimal(std::string_view text);

// Rounded to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value);

// The display's 16-bit reading rule: `text` as a decimal number rounded half to even; when
// it does not read as one or lies outside -32768..32767, `def` the same way; else 0.
std::int16_t ReadInt16(std::string_view text, std::string_view def);

// The display's Boolean rule: "True"/"False" in any letter case, or a number (0 false);
// other text falls back to `def` the same way, and then to false.
bool ReadBoolean(std::string_view text, std::string_view def);

// The number at the start of `text` (leading blanks skipped) as its shortest decimal text:
// "4" and "4.0" give "4"; text that does not start with a number gives "0".
std::string LeadingNumberText(std::string_view text);

// The control box's whole-number conversion: a decimal integer that fits 16 bits.
std::optional<std::int16_t> ParseWholeNumber(std::string_view text);

// The control box's Boolean text: "True"/"False" in any letter case, or a number.
std::optional<bool> ParseBooleanText(std::string_view text);

// The integer-to-text conversion the writers use: "-769", "0", "356".
std::string IntText(long long value);

// The text-of-a-Boolean the ocean-bottom switches are stored as.
inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace corv::settings
