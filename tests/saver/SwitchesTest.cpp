/*
 * Feeds command lines to the start-up switch functions and compares the results with tables of
 * expected modes, preview windows and second-instance decisions. A line first goes through
 * NormaliseCommandLine; from that text SwitchOf cuts the switch that ModeOf turns into a mode, and
 * PreviewParentOf reads the window number. PreviewIdOf takes the raw line instead, since its
 * result keeps the letter case. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "saver/Switches.h"

namespace corv::saver {
namespace {

StartMode ModeFor(std::string_view commandLine) {
  return ModeOf(SwitchOf(NormaliseCommandLine(commandLine)));
}

// The whole normalised line goes in, switch included, so finding where the number starts is part
// of what is tested.
std::int32_t ParentFor(std::string_view commandLine) {
  return PreviewParentOf(NormaliseCommandLine(commandLine));
}

// Has no default case, so a compiler can warn when a new mode lacks a name; "?" is left for a
// value outside the enumeration.
const char* Name(StartMode mode) {
  switch (mode) {
    case StartMode::kFullScreen:
      return "full screen";
    case StartMode::kPreview:
      return "preview";
    case StartMode::kControlBox:
      return "control box";
    case StartMode::kPasswordChange:
      return "password change";
    case StartMode::kNone:
      return "none";
  }
  return "?";
}

// Two characters decide after trimming: "/Screen 77" is cut to "/s" and runs full screen, while "/
// s" is cut to "/ ", which is no switch. An empty line means full screen, but a lone "/" means
// none.
TEST(Switches, CommandLineToMode) {
  struct Case {
    std::string line;
    StartMode mode;
  };
  const Case cases[] = {
      {"", StartMode::kFullScreen},
      {"    ", StartMode::kFullScreen},
      {"/s", StartMode::kFullScreen},
      {"/S", StartMode::kFullScreen},
      {"   /s  ", StartMode::kFullScreen},
      {"/scr", StartMode::kFullScreen},
      {"/Screen 77", StartMode::kFullScreen},
      {"-s", StartMode::kNone},
      {"/x", StartMode::kNone},
      {"s", StartMode::kNone},
      {"/", StartMode::kNone},
      {"/ s", StartMode::kNone},
      {"//s", StartMode::kNone},
      {"/p 1234", StartMode::kPreview},
      {"/p:1234", StartMode::kPreview},
      {"/P 1234", StartMode::kPreview},
      {"/p", StartMode::kPreview},
      {"/p 12ab", StartMode::kPreview},
      {"/c", StartMode::kControlBox},
      {"/c:123", StartMode::kControlBox},
      {" /C 4567", StartMode::kControlBox},
      {"/a", StartMode::kPasswordChange},
      {"/A 99", StartMode::kPasswordChange},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(Name(ModeFor(c.line)), Name(c.mode)) << '"' << c.line << '"';
  }
}

TEST(Switches, SwitchIsTheFirstTwoCharactersTrimmedAndLowerCased) {
  EXPECT_EQ(NormaliseCommandLine("  /P 1234 "), "/p 1234");
  EXPECT_EQ(SwitchOf("/scr"), "/s");
  EXPECT_EQ(SwitchOf("/"), "/");
  EXPECT_EQ(SwitchOf(""), "");
}

// Suffixes are tried from the longest down. In "/p 12 34" the blank inside "12 34" rules it out,
// so " 34" wins; in "/p 1.2.5" two points rule out "1.2.5" and ".2.5", and "2.5" rounds to 2. When
// the last character is a letter no suffix is a number, which gives 0.
TEST(Switches, PreviewParentIsTheLongestNumericSuffix) {
  struct Case {
    std::string line;
    std::int32_t parent;
  };
  const Case cases[] = {
      {"/p 1234", 1234},     {"/p:1234", 1234}, {"/P 1234", 1234},   {"/p1234", 1234},
      {"/p 00001234", 1234}, {"/p", 0},         {"/p 12ab", 0},      {"/p 0x", 0},
      {"/p .", 0},           {"/p 12 34", 34},  {"/p -1234", -1234}, {"/p +1234", 1234},
      {"/p --5", -5},        {"/p 1.2.5", 2},   {"/p 7.", 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParentFor(c.line), c.parent) << '"' << c.line << '"';
  }
}

// As xwininfo and xdotool print window ids.
TEST(Switches, PreviewParentInHexadecimalAfter0x) {
  // Hexadecimal counts only at the very end of the line, so "0x10 12" gives 12. A value too large
  // gives 0 and does not fall back to its decimal tail: "0x80000000" is not read as 80000000. Text
  // that is not hexadecimal does fall back, as "0xg1" shows.
  struct Case {
    std::string line;
    std::int32_t parent;
  };
  const Case cases[] = {
      {"/p 0x200012", 0x200012},
      {"/P 0X200012", 0x200012},
      {"/p:0x1a", 26},
      {"/p 0x00000000ff", 255},
      {"/p 0x7fffffff", INT32_MAX},
      {"/p 0x80000000", 0},
      {"/p 0x100000000", 0},
      {"/p 0x0", 0},
      {"/p 0xg1", 1},  // decimal
      {"/p 0x1a.5", 0},
      {"/p 12 0x10", 16},
      {"/p 0x10 12", 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParentFor(c.line), c.parent) << '"' << c.line << '"';
  }
}

TEST(Switches, PreviewIdIsWhatFollowsTheSwitchAsGiven) {
  EXPECT_EQ(PreviewIdOf(" /p  0X2A "), "0X2A");
  EXPECT_EQ(PreviewIdOf("/P:1234"), "1234");
  EXPECT_EQ(PreviewIdOf("/p12ab"), "12ab");
  EXPECT_EQ(PreviewIdOf("/p"), "");
  EXPECT_EQ(PreviewIdOf(""), "");
}

// The last case needs every digit: held in a double it would be exactly 0.5 and round to 0 instead
// of 1.
TEST(Switches, PreviewParentRoundsHalvesToEven) {
  struct Case {
    std::string line;
    std::int32_t parent;
  };
  const Case cases[] = {
      {"/p 2.5", 2},      {"/p 3.5", 4},
      {"/p 12.5", 12},    {"/p 12.51", 13},
      {"/p 12.4999", 12}, {"/p .5", 0},
      {"/p 1.5", 2},      {"/p -2.5", -2},
      {"/p -3.5", -4},    {"/p 0.50000000000000000000001", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParentFor(c.line), c.parent) << '"' << c.line << '"';
  }
}

// The range applies after rounding: 2147483646.5 goes down to its even neighbour and fits, while
// 2147483647.5 goes up to 2147483648 and gives 0.
TEST(Switches, PreviewParentOutsideThirtyTwoBitsIsNone) {
  struct Case {
    std::string line;
    std::int32_t parent;
  };
  const Case cases[] = {
      {"/p 2147483647", INT32_MAX},
      {"/p -2147483648", INT32_MIN},
      {"/p 2147483646.5", 2147483646},
      {"/p 2147483647.5", 0},
      {"/p 2147483648", 0},
      {"/p -2147483649", 0},
      {"/p 99999999999999999999", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParentFor(c.line), c.parent) << '"' << c.line << '"';
  }
}

// Trying each suffix afresh would take time as the square of these lengths. Leading zeros do not
// count against the range, and in "1.1.1." the longest suffix with a single point is the final
// "1.", hence 1.
TEST(Switches, VeryLongCommandLines) {
  const std::string megabyte(1 << 20, '9');
  EXPECT_EQ(ModeFor("/s" + megabyte), StartMode::kFullScreen);
  EXPECT_EQ(ParentFor("/p " + megabyte), 0);
  EXPECT_EQ(ParentFor("/p " + megabyte + " 42"), 42);
  EXPECT_EQ(ParentFor("/p " + std::string(1 << 20, '0') + "1234"), 1234);
  EXPECT_EQ(ParentFor("/p 7." + megabyte), 8);
  EXPECT_EQ(ModeFor(std::string(1 << 20, ' ') + "/c" + std::string(1 << 20, ' ')),
            StartMode::kControlBox);
  std::string points;
  for (int i = 0; i < 100000; ++i) points += "1.";
  EXPECT_EQ(ParentFor("/p " + points), 1);
}

// Only "/s" ends, and only when another instance runs and the display properties were not found.
TEST(Switches, SecondInstanceRule) {
  struct Case {
    std::string_view switchText;
    bool displayPropertiesFound;
    bool anotherInstance;
    bool ends;
  };
  const Case cases[] = {
      {"/s", false, true, true},  {"/s", true, true, false},  {"/s", false, false, false},
      {"/s", true, false, false}, {"", false, true, false},   {"/p", false, true, false},
      {"/c", false, true, false}, {"/a", false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndsAsSecondInstance(c.switchText, c.displayPropertiesFound, c.anotherInstance),
              c.ends)
        << '"' << c.switchText << "\" found=" << c.displayPropertiesFound
        << " another=" << c.anotherInstance;
  }
}

}  // namespace
}  // namespace corv::saver
