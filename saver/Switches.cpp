#include "saver/Switches.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/AsciiCase.h"

namespace corv::saver {

namespace {

constexpr char kBlank = ' ';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); }

// A number as the longest numeric suffix gives it: sign, integer digits, fraction digits.
struct DecimalText {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
};

// Every numeric suffix ends in the same run of digits with at most one point, so the longest
// is that run, widened by the sign just before it and then by the blanks before those. Found
// from the right in one pass, whatever the length of the command line.
std::optional<DecimalText> LongestNumericSuffix(std::string_view cmd) {
  std::size_t start = cmd.size();
  std::size_t point = std::string_view::npos;
  while (start > 0) {
    const char c = cmd[start - 1];
    if (c == '.' && point == std::string_view::npos) {
      point = start - 1;
    } else if (!IsDigit(c)) {
      break;
    }
    --start;
  }
  const std::string_view body = cmd.substr(start);
  if (std::none_of(body.begin(), body.end(), IsDigit)) return std::nullopt;
  DecimalText number;
  number.negative = start > 0 && cmd[start - 1] == '-';
  if (point == std::string_view::npos) {
    number.integer = body;
  } else {
    number.integer = cmd.substr(start, point - start);
    number.fraction = cmd.substr(point + 1);
  }
  return number;
}

// Rounds exactly on the decimal digits, so that no length of text loses the half.
std::optional<std::int64_t> RoundHalfToEven(const DecimalText& number) {
  std::string_view integer = number.integer;
  while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
  if (integer.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (char c : integer) value = value * 10 + (c - '0');
  if (!number.fraction.empty()) {
    const char first = number.fraction.front();
    const bool restIsZero = std::all_of(number.fraction.begin() + 1, number.fraction.end(),
                                        [](char c) { return c == '0'; });
    const bool up = first > '5' || (first == '5' && (!restIsZero || value % 2 == 1));
    if (up) ++value;
  }
  return number.negative ? -value : value;
}

// X tools (xwininfo, xdotool) print window ids as "0x" and hexadecimal digits: such an ending
// of `cmd` (lower-cased) gives its value, nullopt when `cmd` does not end so.
std::optional<std::int64_t> HexSuffix(std::string_view cmd) {
  std::size_t start = cmd.size();
  while (start > 0 && IsHexDigit(cmd[start - 1])) --start;
  if (start == cmd.size() || start < 2 || cmd.substr(start - 2, 2) != "0x") return std::nullopt;
  std::string_view digits = cmd.substr(start);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 8) return std::int64_t{INT32_MAX} + 1;
  std::int64_t value = 0;
  for (char c : digits) value = value * 16 + (IsDigit(c) ? c - '0' : c - 'a' + 10);
  return value;
}

std::string_view TrimmedBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

}  // namespace

std::string CommandLineOf(int argc, const char* const* argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += kBlank;
    line += argv[i];
  }
  return line;
}

std::string NormaliseCommandLine(std::string_view commandLine) {
  std::string cmd(TrimmedBlanks(commandLine));
  std::transform(cmd.begin(), cmd.end(), cmd.begin(), platform::FoldCase);
  return cmd;
}

std::string_view SwitchOf(std::string_view cmd) { return cmd.substr(0, 2); }

StartMode ModeOf(std::string_view switchText) {
  if (switchText == "" || switchText == "/s") return StartMode::kFullScreen;
  if (switchText == "/p") return StartMode::kPreview;
  if (switchText == "/c") return StartMode::kControlBox;
  if (switchText == "/a") return StartMode::kPasswordChange;
  return StartMode::kNone;
}

bool EndsAsSecondInstance(std::string_view switchText, bool displayPropertiesFound,
                          bool anotherInstanceRunning) {
  return switchText == "/s" && !displayPropertiesFound && anotherInstanceRunning;
}

std::int32_t PreviewParentOf(std::string_view cmd) {
  std::optional<std::int64_t> value = HexSuffix(cmd);
  if (!value) {
    const std::optional<DecimalText> number = LongestNumericSuffix(cmd);
    if (!number) return 0;
    value = RoundHalfToEven(*number);
  }
  if (!value || *value < INT32_MIN || *value > INT32_MAX) return 0;
  return static_cast<std::int32_t>(*value);
}

std::string_view PreviewIdOf(std::string_view commandLine) {
  std::string_view id = TrimmedBlanks(commandLine);
  id.remove_prefix(std::min<std::size_t>(2, id.size()));
  while (!id.empty() && (id.front() == kBlank || id.front() == ':')) id.remove_prefix(1);
  return id;
}

}  // namespace corv::saver
