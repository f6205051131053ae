/*
 * Checks the conversions between setting text and numbers or booleans, in both directions, against
 * fixed examples. The Read functions take a default text and give a result for any input here,
 * while the Parse functions answer nullopt for text they refuse.
 */
#include "settings/Convert.h"

#include <gtest/gtest.h>

namespace corv::settings {
namespace {

struct Int16Case {
  const char* text;
  const char* def;
  int expected;
};

// The range is checked after rounding: "32767.5" becomes 32768, which does not fit, so the default
// 1 is used. A default that is no number either gives 0.
TEST(ReadInt16, ReadsDecimalTextRoundedHalfToEvenWithFallbacks) {
  const Int16Case cases[] = {
      {"356", "1", 356},      {"-769", "1", -769},    {" 42 ", "1", 42},
      {"+7", "1", 7},         {"2.5", "1", 2},        {"3.5", "1", 4},
      {"12.5", "1", 12},      {"-2.5", "1", -2},      {".5", "1", 0},
      {"7.", "1", 7},         {"32767", "1", 32767},  {"-32768", "1", -32768},
      {"32767.5", "1", 1},    {"40000", "1", 1},      {"", "1", 1},
      {"abc", "1", 1},        {"12ab", "1", 1},       {"1.2.3", "1", 1},
      {"- 5", "1", 1},        {"", "", 0},            {"x", "", 0},
      {"99999999999999999999999", "7", 7},            {"0x10", "1", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadInt16(c.text, c.def), c.expected) << '"' << c.text << "\" default " << c.def;
  }
}

// Any number but zero is true, "-3" included. Unreadable text takes the default, and an empty
// default gives false.
TEST(ReadBoolean, TakesTrueFalseInAnyCaseOrANumber) {
  struct Case {
    const char* text;
    const char* def;
    bool expected;
  } cases[] = {
      {"True", "", true},  {"false", "", false}, {"TRUE", "", true}, {"1", "", true},
      {"0", "", false},    {"-3", "", true},     {"", "", false},    {"yes", "", false},
      {"yes", "True", true}, {"", "1", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadBoolean(c.text, c.def), c.expected) << c.text;
}

// Reading stops at the first character that cannot continue the number; with no number at all the
// result is "0", and "-0" loses its sign.
TEST(LeadingNumberText, GivesTheShortestTextOfTheLeadingNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"6", "6"},   {"4.0", "4"}, {"  4abc", "4"}, {"x", "0"}, {"", "0"},
      {"2.5", "2.5"}, {"-3", "-3"}, {"-0", "0"},   {"7 8", "7"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(LeadingNumberText(text), expected) << text;
}

// A leading zero does not mean octal: "020" is 20.
TEST(ParseWholeNumber, RefusesWhatDoesNotFitSixteenBits) {
  EXPECT_EQ(ParseWholeNumber("-769"), -769);
  EXPECT_EQ(ParseWholeNumber("020"), 20);
  EXPECT_EQ(ParseWholeNumber("40000"), std::nullopt);
  EXPECT_EQ(ParseWholeNumber(""), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("letters"), std::nullopt);
}

TEST(ParseBooleanText, RefusesOtherText) {
  EXPECT_EQ(ParseBooleanText("False"), false);
  EXPECT_EQ(ParseBooleanText("tRuE"), true);
  EXPECT_EQ(ParseBooleanText("2"), true);
  EXPECT_EQ(ParseBooleanText("maybe"), std::nullopt);
}

TEST(IntText, WritesPlainDecimal) {
  EXPECT_EQ(IntText(-769), "-769");
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(BoolText(true), "True");
  EXPECT_EQ(BoolText(false), "False");
}

}  // namespace
}  // namespace corv::settings
