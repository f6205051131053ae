/*
 * Checks that an INI document gives back the values set in it, finds names in any letter case, and
 * leaves hand-edited text alone except where a write lands. The plain tests build a document with
 * Set or Parse and look at it through Find and Serialize. The table-driven one takes each text
 * through Parse, Find, Serialize, Set and Serialize again, so one row fixes both what is read and
 * the exact text after a write.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "settings/IniDocument.h"

namespace corv::settings {
namespace {

// Values that clash with the syntax (line breaks, edge blanks, backslashes, a NUL) must come back
// byte for byte. Since Parse refuses a raw NUL, Serialize has to write that value in some other
// form.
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
  // Differs from the first Set only in letter case, so it replaces the value "0" with "1" and adds
  // no second line; the spelling of the first Set stays in the output.
  doc.Set("artifacts", "LightHouse", "1");
  ASSERT_NE(doc.Find("ARTIFACTS", "LIGHTHOUSE"), nullptr);
  EXPECT_EQ(*doc.Find("ARTIFACTS", "LIGHTHOUSE"), "1");
  EXPECT_EQ(doc.Serialize(), "[Artifacts]\nLighthouse=1\n");
}

TEST(IniDocument, ToleratesHandEditsAndKeepsTheFirstOfDuplicates) {
  // SOUND=1 loses to the earlier Sound, while the second [settings] adds Volume to the same
  // section. The backslash in C:\dir starts no known escape and is read as it stands.
  const auto doc = IniDocument::Parse(
      "; comment\r\n[Settings]\r\n  Sound = 0  \r\nSOUND=1\n\n[settings]\nVolume=-5\n"
      "Path=C:\\dir\n[Other]\n");
  ASSERT_TRUE(doc);
  EXPECT_EQ(*doc->Find("Settings", "Sound"), "0");
  EXPECT_EQ(*doc->Find("Settings", "Volume"), "-5");
  EXPECT_EQ(*doc->Find("Settings", "Path"), "C:\\dir");
  EXPECT_EQ(doc->Find("Other", "Sound"), nullptr);
}

// Hand-edited files: what is read from each, and what the next write (Settings\Sound = 1)
// leaves in it. Lines that cannot be read are skipped and kept as they stand.
struct HandEdit {
  const char* what;
  std::string text;
  std::vector<std::pair<std::string, const char*>> reads;  // "Section\Key" -> value or nullptr
  std::string afterWrite;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HandEdit; a failing case is then shown by its label.
void PrintTo(const HandEdit& edit, std::ostream* os) { *os << edit.what; }

class HandEditTest : public ::testing::TestWithParam<HandEdit> {};

TEST_P(HandEditTest, IsReadAroundWhatCannotBeReadAndKeepsIt) {
  const HandEdit& edit = GetParam();
  auto doc = IniDocument::Parse(edit.text);
  ASSERT_TRUE(doc);
  for (const auto& [name, value] : edit.reads) {
    // Splits at the first backslash: "Settings\Volume" gives section "Settings" and key "Volume".
    // Every name in the table needs that backslash.
    const std::size_t slash = name.find('\\');
    const std::string* got = doc->Find(name.substr(0, slash), name.substr(slash + 1));
    if (value) {
      ASSERT_NE(got, nullptr) << name;
      EXPECT_EQ(*got, value) << name;
    } else {
      // The message is evaluated only when the check fails, that is, when got is not null, so
      // dereferencing it here is sound.
      EXPECT_EQ(got, nullptr) << name << " = " << *got;
    }
  }
  // Unchanged when nothing is written, but for the line end every line then ends with.
  const std::string unchanged =
      edit.text.empty() || edit.text.ends_with('\n') ? edit.text : edit.text + '\n';
  // Has to come before the Set below, which changes the document.
  EXPECT_EQ(doc->Serialize(), unchanged);
  doc->Set("Settings", "Sound", "1");
  EXPECT_EQ(doc->Serialize(), edit.afterWrite);
}

// The expected texts also fix where a new key goes: after the last key line of the section's first
// occurrence, ahead of blank lines that follow, and ending in a plain \n even among \r\n lines. A
// missing section is appended after a blank line, or without one when the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandEditTest,
    ::testing::Values(
        HandEdit{"byte-order mark",
                 "\xEF\xBB\xBF[Settings]\nVolume=-5\n",
                 {{"Settings\\Volume", "-5"}},
                 "\xEF\xBB\xBF[Settings]\nVolume=-5\nSound=1\n"},
        HandEdit{"a typo between values",
                 "[Settings]\nSound=0\nthis line is a typo\nVolume=-5\n",
                 {{"Settings\\Sound", "0"}, {"Settings\\Volume", "-5"}},
                 "[Settings]\nSound=1\nthis line is a typo\nVolume=-5\n"},
        HandEdit{"a key before the first section",
                 "Sound=0\n[Settings]\nVolume=-5\n",
                 {{"Settings\\Sound", nullptr}, {"Settings\\Volume", "-5"}},
                 "Sound=0\n[Settings]\nVolume=-5\nSound=1\n"},
        HandEdit{"an unclosed section: its keys belong to no section",
                 "[Settings]\nVolume=-5\n[Fish\nShowFish1=0\n",
                 {{"Settings\\Volume", "-5"},
                  {"Fish\\ShowFish1", nullptr},
                  {"Settings\\ShowFish1", nullptr}},
                 "[Settings]\nVolume=-5\nSound=1\n[Fish\nShowFish1=0\n"},
        HandEdit{"an empty section name and an empty key",
                 "[]\nSound=0\n[Settings]\n=5\nVolume=-5\n",
                 {{"Settings\\Sound", nullptr}, {"Settings\\Volume", "-5"}},
                 "[]\nSound=0\n[Settings]\n=5\nVolume=-5\nSound=1\n"},
        HandEdit{"comments, blank lines, blanks and Windows line ends",
                 "; my notes\r\n[Settings]\r\n# keep this\r\n  Volume = -5  \r\n\r\n",
                 {{"Settings\\Volume", "-5"}},
                 "; my notes\r\n[Settings]\r\n# keep this\r\n  Volume = -5  \r\nSound=1\n\r\n"},
        HandEdit{"a name repeated in another letter case: the first counts",
                 "[Settings]\nSound=0\nSOUND=7\n[settings]\nsound=8\n",
                 {{"Settings\\Sound", "0"}},
                 "[Settings]\nSound=1\nSOUND=7\n[settings]\nsound=8\n"},
        HandEdit{"a section written twice gets its new keys in the first",
                 "[Settings]\nVolume=-5\n\n[Fish]\nShark=13\n\n[settings]\nBubbles=1\n",
                 {{"Settings\\Bubbles", "1"}, {"Fish\\Shark", "13"}},
                 "[Settings]\nVolume=-5\nSound=1\n\n[Fish]\nShark=13\n\n[settings]\nBubbles=1\n"},
        HandEdit{"a last line without its line end and a new section",
                 "[Fish]\nShark=13",
                 {{"Fish\\Shark", "13"}},
                 "[Fish]\nShark=13\n\n[Settings]\nSound=1\n"},
        HandEdit{"nothing at all", "", {{"Settings\\Sound", nullptr}}, "[Settings]\nSound=1\n"}));

TEST(IniDocument, RefusesTextWithANulByte) {
  // The explicit length 8 keeps the NUL and the line break after it; without it the string would
  // end at "A=".
  EXPECT_FALSE(IniDocument::Parse(std::string("[S]\nA=\0\n", 8)));
}

}  // namespace
}  // namespace corv::settings
