#include "SwitchesChecks.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "saver/Switches.h"

namespace corv::fuzz {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, an optional sign, then decimal digits with at most one point among them.
bool ReadsAsNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == text.npos) return false;
  text.remove_prefix(start);
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  return std::any_of(text.begin(), text.end(), IsDigit) &&
         std::count(text.begin(), text.end(), '.') <= 1 &&
         std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

// The number `text` reads as, rounded to the nearest integer with halves to the even one;
// nullopt outside the signed 32-bit range.
std::optional<std::int32_t> Rounded(std::string_view text) {
  text.remove_prefix(text.find_first_not_of(' '));
  const bool negative = text.front() == '-';
  if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point < text.size() ? text.substr(point + 1) : "";
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (char c : whole) value = 10 * value + (c - '0');
  const std::string_view rest = fraction.substr(std::min<std::size_t>(1, fraction.size()));
  const bool restIsZero = rest.find_first_not_of('0') == std::string_view::npos;
  const bool aboveHalf =
      fraction.starts_with('5') ? !restIsZero : !fraction.empty() && fraction.front() > '5';
  const bool half = fraction.starts_with('5') && restIsZero;
  if (aboveHalf || (half && value % 2 == 1)) ++value;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

// "0x" and hexadecimal digits, as X tools print window ids: their value, 0 outside the signed
// 32-bit range; nullopt for any other text.
std::optional<std::int32_t> HexWindow(std::string_view text) {
  if (!text.starts_with("0x") || text.size() == 2 ||
      !std::all_of(text.begin() + 2, text.end(), IsHexDigit))
    return std::nullopt;
  std::int64_t value = 0;
  for (char c : text.substr(2)) {
    value = 16 * value + (IsDigit(c) ? c - '0' : c - 'a' + 10);
    if (value > INT32_MAX) return 0;
  }
  return static_cast<std::int32_t>(value);
}

// The rules as they are written: a command line that ends in "0x" and hexadecimal digits gives
// their value; else, for i from the length of `cmd` down to 1, the first of the last i
// characters that reads as a number gives the window.
std::int32_t PreviewParentWordForWord(std::string_view cmd) {
  for (std::size_t i = cmd.size(); i >= 1; --i)
    if (const auto hex = HexWindow(cmd.substr(cmd.size() - i))) return *hex;
  for (std::size_t i = cmd.size(); i >= 1; --i) {
    const std::string_view suffix = cmd.substr(cmd.size() - i);
    if (ReadsAsNumber(suffix)) return Rounded(suffix).value_or(0);
  }
  return 0;
}

}  // namespace

std::string SwitchesProblem(std::string_view data) {
  std::vector<std::string> arguments{"corvellanth"};
  for (std::size_t at = 0; at <= data.size();) {
    const std::size_t end = std::min(data.find('\0', at), data.size());
    arguments.emplace_back(data.substr(at, end - at));
    at = end + 1;
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());

  const std::string cmd =
      saver::NormaliseCommandLine(saver::CommandLineOf(static_cast<int>(argv.size()), argv.data()));
  const std::int32_t parent = saver::PreviewParentOf(cmd);
  // The word-for-word rule takes time as the square of the length: only short lines are asked.
  constexpr std::size_t kLongestCompared = 256;
  if (cmd.size() <= kLongestCompared && parent != PreviewParentWordForWord(cmd))
    return "the preview window read from \"" + cmd + "\" is not the one the rule gives";
  return {};
}

}  // namespace corv::fuzz
