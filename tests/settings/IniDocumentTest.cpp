#include "settings/IniDocument.h"

#include <gtest/gtest.h>

namespace corv::settings {
namespace {

TEST(IniDocument, AwkwardValuesSurviveTheRoundTrip) {
  const std::string values[] = {
      "",           "plain",         "a=b=c",          "; not a comment", "# nor this",
      "  leading",  "trailing  ",    "   ",            "line\nbreak",     "cr\r\nlf",
      "back\\slash", "\\n literally", "[Section]",     "tab\tinside",     "\tedge tab\t",
      std::string("nul\0byte", 8),   "Grüße, ☺",
  };
  IniDocument doc;
  for (std::size_t i = 0; i < std::size(values); ++i)
    doc.Set("Settings", "Key" + std::to_string(i), values[i]);
  const auto parsed = IniDocument::Parse(doc.Serialize());
  ASSERT_TRUE(parsed);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string* got = parsed->Find("Settings", "Key" + std::to_string(i));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, values[i]) << "value " << i;
  }
}

TEST(IniDocument, NamesCompareWithoutCaseAndKeepTheFirstSpelling) {
  IniDocument doc;
  doc.Set("Artifacts", "Lighthouse", "0");
  doc.Set("artifacts", "LightHouse", "1");
  ASSERT_NE(doc.Find("ARTIFACTS", "LIGHTHOUSE"), nullptr);
  EXPECT_EQ(*doc.Find("ARTIFACTS", "LIGHTHOUSE"), "1");
  EXPECT_EQ(doc.Serialize(), "[Artifacts]\nLighthouse=1\n");
}

TEST(IniDocument, ToleratesHandEditsAndKeepsTheFirstOfDuplicates) {
  const auto doc = IniDocument::Parse(
      "; comment\r\n[Settings]\r\n  Sound = 0  \r\nSOUND=1\n\n[settings]\nVolume=-5\n"
      "Path=C:\\dir\n[Other]\n");
  ASSERT_TRUE(doc);
  EXPECT_EQ(*doc->Find("Settings", "Sound"), "0");
  EXPECT_EQ(*doc->Find("Settings", "Volume"), "-5");
  EXPECT_EQ(*doc->Find("Settings", "Path"), "C:\\dir");
  EXPECT_EQ(doc->Find("Other", "Sound"), nullptr);
}

TEST(IniDocument, RefusesWhatIsNotASettingsFile) {
  const char* damaged[] = {"garbage line\n", "Sound=1\n[Settings]\n", "[Settings\nA=1\n",
                           "[]\n", "[S]\n=value\n"};
  for (const char* text : damaged) EXPECT_FALSE(IniDocument::Parse(text)) << text;
  EXPECT_FALSE(IniDocument::Parse(std::string("[S]\nA=\0\n", 8)));
  EXPECT_TRUE(IniDocument::Parse(""));
}

}  // namespace
}  // namespace corv::settings
