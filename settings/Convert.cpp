/*
 * Converts text to numbers and booleans, and numbers back to text. The strict readers pass through
 * ParseDecimal, which accepts a text only if the number fills it apart from outer blanks;
 * LeadingNumberText instead ignores whatever follows the number. A failed parse travels as nullopt
 * until ReadInt16 or ReadBoolean tries the default text, then settles on 0 or false.
 */
#include "settings/Convert.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/AsciiCase.h"

namespace corv::settings {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The length of the number at the start of `text` (sign, digits, at most one point, at least
// one digit), or 0 when it does not start with one.
std::size_t NumberLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // Digits on either side of the point count, so "5." and ".5" are numbers, while "-" and "." give
  // 0.
  return digits == 0 ? 0 : i;
}

double NumberValue(std::string_view number) {
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double value = 0;
  // from_chars takes no leading '+' and no leading '.', so spell those out.
  const bool negative = !number.empty() && number.front() == '-';
  if (negative) number.remove_prefix(1);
  // Needs at least one digit after the sign, as front() must not meet an empty view; callers
  // ensure this through NumberLength. "-.5" is spelled "0.5" here and negated below.
  std::string spelled = number.front() == '.' ? "0" : "";
  spelled += number;
  std::from_chars(spelled.data(), spelled.data() + spelled.size(), value);
  if (negative) value = -value;
  return value;
}

std::optional<std::int16_t> ToInt16(std::optional<double> value) {
  if (!value) return std::nullopt;
  // Rounding comes before the range check: 32767.4 fits as 32767, but 32767.5 becomes 32768 and
  // gives nullopt. The check must precede the cast, which is undefined for values out of range.
  const double rounded = RoundHalfEven(*value);
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  text = TrimBlanks(text);
  const std::size_t length = NumberLength(text);
  if (length == 0 || length != text.size()) return std::nullopt;
  return NumberValue(text);
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::int16_t ReadInt16(std::string_view text, std::string_view def) {
  if (auto value = ToInt16(ParseDecimal(text))) return *value;
  if (auto value = ToInt16(ParseDecimal(def))) return *value;
  return 0;
}

std::optional<bool> ParseBooleanText(std::string_view text) {
  const std::string_view word = TrimBlanks(text);
  if (platform::SameName(word, "True")) return true;
  if (platform::SameName(word, "False")) return false;
  // Compared unrounded, so "0.4" is true.
  if (auto number = ParseDecimal(word)) return *number != 0;
  return std::nullopt;
}

bool ReadBoolean(std::string_view text, std::string_view def) {
  if (auto value = ParseBooleanText(text)) return *value;
  return ParseBooleanText(def).value_or(false);
}

std::string LeadingNumberText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const std::size_t length = NumberLength(text);
  if (length == 0) return "0";
  const double value = NumberValue(text.substr(0, length));
  // Catches negative zero too, which to_chars would write as "-0".
  if (value == 0) return "0";
  char buffer[512];  // room for any double in fixed notation
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Fractions are rounded, not refused: "2.5" gives 2.
std::optional<std::int16_t> ParseWholeNumber(std::string_view text) {
  return ToInt16(ParseDecimal(text));
}

std::string IntText(long long value) { return std::to_string(value); }

}  // namespace corv::settings
