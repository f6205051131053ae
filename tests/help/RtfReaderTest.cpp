/*
 * Checks how topic text becomes a QTextDocument, by reading small inputs and comparing the
 * paragraphs, runs and formats that come out. Most tests go through the Reader fixture, which
 * reads rich text into one document in a single go; tables of cases cover character formats,
 * Unicode escapes, malformed input and the breaking of long paragraphs. The tests at the end read
 * in parts, where repeated calls of Continue must lead to the same document as one reading, and
 * cover topics that are plain text.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "help/ParagraphBreak.h"
#include "help/RtfReader.h"
#include "help/TopicReading.h"
#include "help/Windows1252.h"

namespace corv::help {
namespace {

// What one run of text looks like, as far as the reader decides it.
struct TextRun {
  // The defaults describe text without any formatting, so a case names just what differs. The
  // comparison takes in every field, which means that what a case leaves out is checked to be at
  // its default too.
  std::string text = {};  // UTF-8
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  double points = 12;
  std::string family = {};      // empty: none set
  std::string foreground = {};  // "#rrggbb", empty: none set
  std::string background = {};
  bool operator==(const TextRun&) const = default;
};

// GoogleTest prints a run with this when a comparison fails; without it the message would show raw
// bytes.
std::ostream& operator<<(std::ostream& os, const TextRun& r) {
  return os << "{\"" << r.text << "\" b" << r.bold << " i" << r.italic << " u" << r.underline
            << " s" << r.strike << " " << r.points << "pt '" << r.family << "' fg'" << r.foreground
            << "' bg'" << r.background << "'}";
}

std::string Utf8(const QString& s) { return s.toStdString(); }

std::vector<TextRun> RunsOf(const QTextBlock& block) {
  std::vector<TextRun> runs;
  // Qt hands out a block as stretches of one character format, so neighbouring text of equal
  // format comes out as a single run however many control words stood between its parts.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QTextCharFormat f = fragment.charFormat();
    TextRun run;
    run.text = Utf8(fragment.text());
    run.bold = f.fontWeight() == QFont::Bold;
    run.italic = f.fontItalic();
    run.underline = f.fontUnderline();
    run.strike = f.fontStrikeOut();
    // Qt answers 0 when no size is set, so the 12 points expected by default show that the reader
    // sets a size on rich text itself.
    run.points = f.fontPointSize();
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty()) run.family = Utf8(families.front());
    // An unset brush would still answer with a colour, so the property is asked for first;
    // otherwise text without a colour could not be told from black text.
    if (f.hasProperty(QTextFormat::ForegroundBrush)) {
      run.foreground = Utf8(f.foreground().color().name());
    }
    if (f.hasProperty(QTextFormat::BackgroundBrush)) {
      run.background = Utf8(f.background().color().name());
    }
    runs.push_back(run);
  }
  return runs;
}

class Reader : public ::testing::Test {
 protected:
  // Reads into the same document each time, so a second call within a test shows what is left of
  // the first.
  void Read(std::string_view rtf, RtfReadOptions options = {}) { ReadRtf(rtf, doc_, options); }

  std::vector<std::string> Paragraphs() const {
    std::vector<std::string> texts;
    for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) texts.push_back(Utf8(b.text()));
    return texts;
  }

  std::vector<TextRun> Runs(int block = 0) const { return RunsOf(doc_.findBlockByNumber(block)); }

  QTextBlockFormat Format(int block) const { return doc_.findBlockByNumber(block).blockFormat(); }

  // Raw, so that no-break spaces stay what they are.
  std::string Text() const { return Utf8(doc_.toRawText()); }

  QTextDocument doc_;
};

TextRun Plain(std::string text) { return TextRun{.text = std::move(text)}; }

// The mark must stand at the very first byte and in small letters, with the brace and the
// backslash; a space before it already makes the topic plain text. Neither a version digit nor a
// closing brace is needed.
TEST(RichTextDetection, StartsWithTheRtfGroup) {
  EXPECT_TRUE(IsRichText("{\\rtf1\\ansi hello}"));
  EXPECT_TRUE(IsRichText("{\\rtf"));
  EXPECT_FALSE(IsRichText(""));
  EXPECT_FALSE(IsRichText("hello {\\rtf1}"));
  EXPECT_FALSE(IsRichText(" {\\rtf1 x}"));
  EXPECT_FALSE(IsRichText("{\\RTF1 x}"));
  EXPECT_FALSE(IsRichText("{rtf1 x}"));
}

// A table of small documents and the runs of their first paragraph.
struct RunCase {
  const char* name;
  const char* rtf;
  std::vector<TextRun> runs;
};

class RunTable : public Reader, public ::testing::WithParamInterface<RunCase> {};

// Compares the first paragraph only, so whatever a case puts after a \par would go unchecked.
TEST_P(RunTable, ProducesTheRuns) {
  Read(GetParam().rtf);
  EXPECT_EQ(Runs(), GetParam().runs);
}

// The letters in these documents are chosen by their format, such as b for bold and a for plain,
// so a wrong run can be read off the message.
const TextRun kBoldB{.text = "b", .bold = true};

INSTANTIATE_TEST_SUITE_P(
    Documents, RunTable,
    ::testing::Values(
        RunCase{"PlainText", "{\\rtf1\\ansi Hello world}", {Plain("Hello world")}},
        RunCase{
            "GroupsRestoreTheirState",
            "{\\rtf1 a{\\b b{\\i c}}d}",
            {Plain("a"), kBoldB, TextRun{.text = "c", .bold = true, .italic = true}, Plain("d")}},
        RunCase{"SwitchesTakeZeroForOff",
                "{\\rtf1 \\b b\\b0 a\\i1 i\\i0 a}",
                {kBoldB, Plain("a"), TextRun{.text = "i", .italic = true}, Plain("a")}},
        RunCase{"UnderlineStylesAndUlnone",
                "{\\rtf1 \\ul u\\ulnone a\\uldb u\\ul0 a\\ulc5 a}",
                {TextRun{.text = "u", .underline = true}, Plain("a"),
                 TextRun{.text = "u", .underline = true}, Plain("aa")}},
        RunCase{"Strike",
                "{\\rtf1 \\strike s\\strike0 a}",
                {TextRun{.text = "s", .strike = true}, Plain("a")}},
        RunCase{
            "PlainResetsCharacters",
            "{\\rtf1 \\b\\i\\ul\\fs40 x\\plain y}",
            {TextRun{.text = "x", .bold = true, .italic = true, .underline = true, .points = 20},
             Plain("y")}},
        RunCase{"FontSizesInHalfPoints",
                "{\\rtf1 \\fs36 a\\fs17 b}",
                {TextRun{.text = "a", .points = 18}, TextRun{.text = "b", .points = 8.5}}},
        RunCase{"FontSizesClamped",
                "{\\rtf1 \\fs0 a\\fs99999999999999999999 b\\fs-5 c}",
                {TextRun{.text = "a", .points = 1}, TextRun{.text = "b", .points = 500},
                 TextRun{.text = "c", .points = 1}}},
        RunCase{"FontTable",
                "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                "{\\f1\\froman Times New Roman;}}x\\f1 y\\f0 z\\f7 w}",
                {TextRun{.text = "x", .family = "Arial"},
                 TextRun{.text = "y", .family = "Times New Roman"},
                 TextRun{.text = "z", .family = "Arial"}, Plain("w")}},
        RunCase{"FontTableWithoutGroupsOrAlternates",
                "{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Courier New{\\*\\falt Mono};}\\f1 a}",
                {TextRun{.text = "a", .family = "Courier New"}}},
        RunCase{"ColourTable",
                "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"
                "\\cf1 r\\cf2 n\\cf0 a\\cf9 z\\highlight2 h\\highlight0\\cb1 c}",
                {TextRun{.text = "r", .foreground = "#ff0000"},
                 TextRun{.text = "n", .foreground = "#000080"}, Plain("az"),
                 TextRun{.text = "h", .background = "#000080"},
                 TextRun{.text = "c", .background = "#ff0000"}}},
        RunCase{"ColourComponentsClamped",
                "{\\rtf1{\\colortbl;\\red999\\green-4\\blue128;}\\cf1 x}",
                {TextRun{.text = "x", .foreground = "#ff0080"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Paragraphs and the formats that belong to each.
TEST_F(Reader, ParagraphsLineBreaksAndTabs) {
  // \line stays inside the paragraph as a line separator, U+2028, while two \par in a row leave an
  // empty paragraph between them. The space after a control word ends the word and is not text.
  Read("{\\rtf1 one\\par two\\line three\\tab four\\par\\par five}");
  EXPECT_EQ(Paragraphs(), (std::vector<std::string>{"one", "two\u2028three\tfour", "", "five"}));
}

TEST_F(Reader, AFinalParAddsNoEmptyParagraph) {
  Read("{\\rtf1 one\\par two\\par}");
  EXPECT_EQ(Paragraphs(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(Reader, AlignmentBelongsToTheParagraphItEnds) {
  // The alignment counts as it stands when \par is reached, not when the text begins: "x" is
  // centred by a \qc that comes after it. \pard puts it back to left for the paragraph that
  // follows.
  Read("{\\rtf1\\qc c\\par\\pard\\qr r\\par\\pard\\qj j\\par\\pard l\\par x\\qc\\par\\pard z}");
  EXPECT_EQ(Format(0).alignment(), Qt::AlignHCenter);
  EXPECT_EQ(Format(1).alignment(), Qt::AlignRight);
  EXPECT_EQ(Format(2).alignment(), Qt::AlignJustify);
  EXPECT_EQ(Format(3).alignment(), Qt::AlignLeft);
  EXPECT_EQ(Format(4).alignment(), Qt::AlignHCenter);  // \qc after the text, before \par
  EXPECT_EQ(Format(5).alignment(), Qt::AlignLeft);
}

TEST_F(Reader, IndentsAndSpacingInTwips) {
  // By default 15 twips make a pixel: 720 is 48, 360 is 24, 120 is 8 and 240 is 16. \pard clears
  // them all, as the second paragraph shows.
  Read("{\\rtf1\\li720\\ri360\\fi-360\\sb120\\sa240 a\\par\\pard b}");
  EXPECT_DOUBLE_EQ(Format(0).leftMargin(), 48);
  EXPECT_DOUBLE_EQ(Format(0).rightMargin(), 24);
  EXPECT_DOUBLE_EQ(Format(0).textIndent(), -24);
  EXPECT_DOUBLE_EQ(Format(0).topMargin(), 8);
  EXPECT_DOUBLE_EQ(Format(0).bottomMargin(), 16);
  EXPECT_DOUBLE_EQ(Format(1).leftMargin(), 0);
  EXPECT_DOUBLE_EQ(Format(1).textIndent(), 0);
  EXPECT_DOUBLE_EQ(Format(1).topMargin(), 0);
}

TEST_F(Reader, IndentsFollowTheScreensScale) {
  // The scale given replaces the default one: 720 x 192 / 1440 is 96.
  Read("{\\rtf1\\li720 a}", RtfReadOptions{.pixelsPerTwip = 192.0 / 1440.0});
  EXPECT_DOUBLE_EQ(Format(0).leftMargin(), 96);
}

TEST_F(Reader, AHangingFirstLineTabsToTheIndent) {
  // The first line starts at 360 - 360 = 0 and its tab must reach the indent, 360 / 15 = 24, so
  // that the item's text lines up with the lines below it.
  Read("{\\rtf1\\li360\\fi-360\\bullet\\tab item}");
  ASSERT_EQ(Format(0).tabPositions().size(), 1);
  EXPECT_DOUBLE_EQ(Format(0).tabPositions().front().position, 24);
}

TEST_F(Reader, AFirstLineNeverHangsPastThePageEdge) {
  // The negative first-line indent is limited to the left indent, -100 twips here, and a negative
  // left indent becomes 0, so no text begins to the left of the page.
  Read("{\\rtf1\\li100\\fi-99999 a\\par\\pard\\li-500 b}");
  EXPECT_DOUBLE_EQ(Format(0).textIndent(), -100.0 / 15);
  EXPECT_DOUBLE_EQ(Format(1).leftMargin(), 0);
}

TEST_F(Reader, ParagraphFormattingIsScopedByGroups) {
  // The first paragraph ends inside the group, where \qc holds; the second ends after the group
  // has closed and put the alignment back.
  Read("{\\rtf1{\\qc a\\par}b}");
  EXPECT_EQ(Format(0).alignment(), Qt::AlignHCenter);
  EXPECT_EQ(Format(1).alignment(), Qt::AlignLeft);
}

TEST_F(Reader, BulletsAsPlainGlyphs) {
  // The same bytes are a middle dot and a section sign in Windows-1252, so the font decides what
  // they mean. \f1 is declared with the symbol character set, while \f2 has nothing but its name
  // to go by. No font is in force for the text itself, so the run's family is empty.
  Read(
      "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2 Wingdings;}}"
      "{\\pntext\\f1\\'b7\\tab}one\\par{\\listtext\\f2\\'a7\\tab}two\\par\\bullet\\tab three}");
  EXPECT_EQ(Paragraphs(),
            (std::vector<std::string>{"\u2022\tone", "\u25aa\ttwo", "\u2022\tthree"}));
  // The bullet of a symbol font shows in the text's own font, not in the symbol font.
  EXPECT_EQ(Runs(0).front().family, "");
}

TEST_F(Reader, Windows1252Escapes) {
  // Byte 8d has no character in Windows-1252 and comes through as the control character of the
  // same number; the others show that the range from 80 to 9f is not read as Latin-1.
  Read("{\\rtf1 \\'80\\'93x\\'94 caf\\'e9 \\'ff\\'8d \\'41}");
  EXPECT_EQ(Text(), "\u20ac\u201cx\u201d caf\u00e9 \u00ff\u008d A");
}

TEST_F(Reader, RawHighBytesAreWindows1252Too) {
  Read("{\\rtf1 caf\xe9 \x80 \x9c}");
  EXPECT_EQ(Text(), "caf\u00e9 \u20ac \u0153");
}

TEST_F(Reader, TypographicSymbols) {
  // Two spaces follow \rquote because the first one only ends the control word. The optional
  // hyphen \- leaves nothing in the text, whereas \_ becomes a hyphen that does not break.
  Read("{\\rtf1 \\lquote a\\rquote  \\ldblquote b\\rdblquote \\emdash\\endash\\~x\\_y\\-z}");
  EXPECT_EQ(Text(), "\u2018a\u2019 \u201cb\u201d\u2014\u2013\u00a0x\u2011yz");
}

TEST_F(Reader, EscapedSpecialCharacters) {
  Read("{\\rtf1 \\{braces\\} and \\\\}");
  EXPECT_EQ(Text(), "{braces} and \\");
}

struct UnicodeCase {
  const char* name;
  const char* rtf;
  const char* text;
};

class UnicodeEscapes : public Reader, public ::testing::WithParamInterface<UnicodeCase> {};

TEST_P(UnicodeEscapes, DecodeAndSkipTheirFallback) {
  // The text is compared raw, so a fallback character that was shown by mistake, or one too many
  // skipped, changes the result.
  Read(GetParam().rtf);
  EXPECT_EQ(Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, UnicodeEscapes,
    ::testing::Values(
        UnicodeCase{"OneFallbackCharacter", "{\\rtf1 \\u8364?x}", "\u20acx"},
        UnicodeCase{"NegativeParameter", "{\\rtf1 \\u-3913?}", "\uf0b7"},
        UnicodeCase{"UcTwo", "{\\rtf1 \\uc2\\u8364 abc}", "\u20acc"},
        UnicodeCase{"UcZero", "{\\rtf1 \\uc0\\u233 e}", "\u00e9e"},
        UnicodeCase{"HexEscapeIsOneFallback", "{\\rtf1 \\u233\\'e9x}", "\u00e9x"},
        UnicodeCase{"ControlWordIsOneFallback", "{\\rtf1 \\u233\\par x}", "\u00e9x"},
        UnicodeCase{"GroupEndStopsTheFallback", "{\\rtf1 {\\uc3\\u233}ab}", "\u00e9ab"},
        UnicodeCase{"UcIsScopedByGroups", "{\\rtf1 {\\uc2 a}\\u233 bc}", "a\u00e9c"},
        UnicodeCase{"SurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", "\U0001F600"},
        UnicodeCase{"LoneHighSurrogate", "{\\rtf1 \\u-10179?x}", "\ufffdx"},
        UnicodeCase{"LoneLowSurrogate", "{\\rtf1 x\\u-8704?}", "x\ufffd"},
        UnicodeCase{"OutOfRange", "{\\rtf1 \\u99999999999?x}", "\ufffdx"},
        UnicodeCase{"HugeUcIsBounded", "{\\rtf1 \\uc999999999\\u233 abcdefghijklmnopqrstuvwxyz}",
                    "\u00e9qrstuvwxyz"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reader, SkipsDestinationsItDoesNotShow) {
  // Of a field, the result is shown and the instruction is not. A destination marked with \* that
  // the reader does not know is dropped together with the groups nested in it, and the full stop
  // after it shows that its end was found.
  Read(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\*\\generator G;}"
      "{\\header H}{\\footer F}{\\pict\\pngblip 89504e470d0a}"
      "{\\*\\shppict{\\pict\\wmetafile8 0100}}{\\nonshppict{\\pict 01}}"
      "{\\field{\\*\\fldinst HYPERLINK \"https://example.invalid\"}{\\fldrslt link}} text"
      "{\\*\\unknowndestination hidden{\\b nested}}.}");
  EXPECT_EQ(Text(), "link text.");
}

TEST_F(Reader, BinaryDataIsSkippedByCount) {
  // The four bytes after the space are }{}{ and must not count as braces. The "b" then still lies
  // in the skipped group, which the next brace closes; read as braces they would let "b" through.
  Read("{\\rtf1 a{\\*\\blob\\bin4 }{}{b}c}");
  EXPECT_EQ(Text(), "ac");
}

TEST_F(Reader, TextAfterTheDocumentIsIgnored) {
  // The brace that closes the first group ends the document, even when a second one follows.
  Read("{\\rtf1 a}b{\\rtf1 c}");
  EXPECT_EQ(Text(), "a");
}

TEST_F(Reader, ReadingAgainReplacesTheContent) {
  // The first text leaves alignment and bold in force at its end, so anything that outlived the
  // first reading would show in the second.
  Read("{\\rtf1 \\qc\\b first\\par second}");
  Read("{\\rtf1 third}");
  EXPECT_EQ(Paragraphs(), (std::vector<std::string>{"third"}));
  EXPECT_EQ(Format(0).alignment(), Qt::AlignLeft);
  EXPECT_FALSE(Runs().front().bold);
}

// Runs whose states differ but whose formats are equal go into the document as one piece.
TEST_F(Reader, RunsOfEqualFormatJoinAroundOthers) {
  // \f0 repeats the default font, \cf9 is not in the table, and \b\b0 cancels itself, so none of
  // them changes the look: "a", "b", "c" and "d" come out as one run. Bold is still on after the
  // \par, hence "ij" in bold.
  Read(
      "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}"
      "a{\\f0 b}{\\cf9 c}\\f0 d{\\cf1 e}{\\b\\b0 f}\\b g{\\cf0 h}\\par i{\\f0 j}}");
  EXPECT_EQ(Runs(0),
            (std::vector<TextRun>{TextRun{.text = "abcd", .family = "Arial"},
                                  TextRun{.text = "e", .family = "Arial", .foreground = "#000080"},
                                  TextRun{.text = "f", .family = "Arial"},
                                  TextRun{.text = "gh", .bold = true, .family = "Arial"}}));
  EXPECT_EQ(Runs(1),
            (std::vector<TextRun>{TextRun{.text = "ij", .bold = true, .family = "Arial"}}));
}

// A paragraph mark takes the character format of the text before it, which is what an
// empty paragraph is measured by; the first marks, before any text, take the default.
TEST_F(Reader, ParagraphMarksTakeTheFormatOfTheTextBeforeThem) {
  Read("{\\rtf1 \\par\\fs40 {\\b bold}\\par\\par\\i plain\\par\\plain\\par z}");
  ASSERT_EQ(doc_.blockCount(), 6);
  // The block's own character format is that of the mark before it, so markOf(2) is the \par that
  // follows "bold". That mark is bold although the bold group has closed by then, and markOf(5) is
  // italic in spite of \plain, since no text came in between.
  const auto markOf = [this](int block) { return doc_.findBlockByNumber(block).charFormat(); };
  EXPECT_FALSE(markOf(1).hasProperty(QTextFormat::FontPointSize));
  EXPECT_EQ(markOf(2).fontWeight(), QFont::Bold);
  EXPECT_DOUBLE_EQ(markOf(2).fontPointSize(), 20);
  EXPECT_EQ(markOf(3).fontWeight(), QFont::Bold);
  EXPECT_TRUE(markOf(4).fontItalic());
  EXPECT_NE(markOf(4).fontWeight(), QFont::Bold);
  EXPECT_TRUE(markOf(5).fontItalic());
}

// More distinct formats than the reader keeps at hand each still come out as they are.
TEST_F(Reader, ManyDistinctFormatsEachKeepTheirOwn) {
  // Every paragraph has an indent and a size of its own, so a format mistaken for an earlier one
  // shows at once: paragraph 149 is indented 149 pixels in 79.5 points. The last \par adds no
  // paragraph, which keeps the count at 150.
  constexpr int kCount = 150;
  std::string rtf = "{\\rtf1 ";
  for (int i = 0; i < kCount; ++i) {
    rtf += "\\li" + std::to_string(i * 15) + "\\fs" + std::to_string(10 + i) + " x\\par ";
  }
  Read(rtf + "}");
  ASSERT_EQ(doc_.blockCount(), kCount);
  for (int i = 0; i < kCount; ++i) {
    EXPECT_DOUBLE_EQ(Format(i).leftMargin(), i) << i;
    EXPECT_DOUBLE_EQ(Runs(i).front().points, (10 + i) / 2.0) << i;
  }
}

// Malformed input: each ends and shows what it could read.
struct MalformedCase {
  const char* name;
  // A std::string and not a pointer, as one of the inputs holds a NUL byte and others are put
  // together when the program runs.
  std::string rtf;
  std::string text;
};

class Malformed : public Reader, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(Malformed, EndsWithSaneText) {
  Read(GetParam().rtf);
  EXPECT_EQ(Text(), GetParam().text);
}

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Text read before the damage is kept and nothing is made up: half a hex escape gives no
// character, and one without hex digits leaves its letters as text. Control bytes are dropped
// except for the tab. The huge \bin count must stop at the end of the input. The string with the
// NUL has its length of 14 given, as it would otherwise end at the NUL, and its literal is split
// because \x1f would take in the "c". The deep cases would exhaust the stack of a reader that
// called itself for each group.
INSTANTIATE_TEST_SUITE_P(
    Documents, Malformed,
    ::testing::Values(
        MalformedCase{"Empty", "", ""}, MalformedCase{"OnlyTheHeader", "{\\rtf", ""},
        MalformedCase{"Unclosed", "{\\rtf1 abc{\\b def", "abcdef"},
        MalformedCase{"TooManyCloses", "{\\rtf1 a}}}}b", "a"},
        MalformedCase{"TrailingBackslash", "{\\rtf1 a\\", "a"},
        MalformedCase{"TruncatedHexEscape", "{\\rtf1 a\\'", "a"},
        MalformedCase{"HalfAHexEscape", "{\\rtf1 a\\'4}", "a"},
        MalformedCase{"HexEscapeWithoutDigits", "{\\rtf1 a\\'zz}", "azz"},
        MalformedCase{"ControlCharactersAsEscapes", "{\\rtf1 a\\'00\\'07\\'09b}", "a\tb"},
        MalformedCase{"UnknownControlWords", "{\\rtf1 \\foo a\\bar12 b\\baz-3 c\\|\\:d}", "abcd"},
        MalformedCase{"OverlongControlWord", "{\\rtf1 \\" + Repeat("b", 5000) + " x}", "x"},
        MalformedCase{"HugeNumbers",
                      "{\\rtf1 \\li99999999999999999999\\fi-99999999999999999999"
                      "\\f99999999999999999999\\cf99999999999999999999 x\\bin99999999999999}",
                      "x"},
        MalformedCase{"NulAndControlBytes",
                      std::string("{\\rtf1 a\0b\x01\x1f"
                                  "c}",
                                  14),
                      "abc"},
        MalformedCase{"DeepNesting",
                      "{\\rtf1 " + Repeat("{\\b ", 100000) + "x" + Repeat("}", 100000) + "y}",
                      "xy"},
        MalformedCase{"DeepNestingNeverClosed", "{\\rtf1 " + Repeat("{", 200000) + "x", "x"},
        MalformedCase{"FontTableNeverEnds", "{\\rtf1{\\fonttbl{\\f0 Arial", ""},
        MalformedCase{"ColourTableWithText", "{\\rtf1{\\colortbl words;}x}", "x"},
        MalformedCase{"StarOutsideAGroup", "{\\rtf1 a\\*\\b hidden}", "a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reader, DeepNestingKeepsTheOutermostStateBeyondTheBound) {
  // Groups nested past the bound still have to be counted, or the 2000 closing braces would end
  // the document before "y". The bold set at the innermost level must be gone once they have all
  // closed.
  Read("{\\rtf1 " + Repeat("{", 2000) + "\\b x" + Repeat("}", 2000) + "y}");
  const std::vector<TextRun> runs = Runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].bold);
  EXPECT_FALSE(runs[1].bold);
}

// Where a paragraph too long to keep whole is broken.
struct BreakCase {
  const char* name;
  std::u16string text;
  // The characters before `end` stay in this piece and the next one begins at `resume`; the two
  // differ by one when a line separator at the break is dropped.
  qsizetype end;
  qsizetype resume;
};

class BreakTable : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakTable, FindsTheBreak) {
  const ParagraphBreak at = FindParagraphBreak(GetParam().text);
  EXPECT_EQ(at.end, GetParam().end);
  EXPECT_EQ(at.resume, GetParam().resume);
}

// A break goes after the last space, which stays with the first piece: in "abc de fg" that space
// is at 6, so both numbers are 7. A space in the first half is passed over, since it would leave a
// short piece. A line separator wins over a later space and is dropped, giving 6 and 7. A high
// surrogate at the end is left to the next piece, where its other half follows. A single character
// is never reduced to nothing, which keeps the breaking moving forward.
INSTANTIATE_TEST_SUITE_P(
    Texts, BreakTable,
    ::testing::Values(BreakCase{"AfterTheLastSpace", u"abc de fg", 7, 7},
                      BreakCase{"AtTheEndWithoutASpace", u"abcdefgh", 8, 8},
                      BreakCase{"AtTheEndWhenTheOnlySpaceIsInTheFirstHalf", u"ab cdefgh", 9, 9},
                      BreakCase{"InPlaceOfALineSeparatorBeforeALaterSpace", u"abcdef\u2028g h", 6,
                                7},
                      BreakCase{"NeverInsideASurrogatePair", u"abcd\xd83d", 4, 4},
                      BreakCase{"OneCharacterStaysWhole", u"a", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A paragraph longer than the bounds goes into the document as several, each within them,
// holding the same text: nothing but the breaks is added, and a break where a line ended anyway
// takes the place of the line separator.
struct LongParagraphCase {
  const char* name;
  std::string rtf;
  std::vector<int> lengths;  // of the paragraphs read
  std::string text;          // the document's plain text, a line feed for each break
};

class LongParagraphs : public Reader, public ::testing::WithParamInterface<LongParagraphCase> {};

TEST_P(LongParagraphs, GoInAsSeveralWithTheSameText) {
  Read(GetParam().rtf);
  std::vector<int> lengths;
  for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
    lengths.push_back(static_cast<int>(b.text().size()));
    EXPECT_LE(b.text().size(), kMaxParagraphChars);
    EXPECT_LE(RunsOf(b).size(), kMaxParagraphRuns);
    // Strictly less, because n separators divide a paragraph into n + 1 lines.
    EXPECT_LT(b.text().count(QChar::LineSeparator), kMaxParagraphLines);
  }
  EXPECT_EQ(lengths, GetParam().lengths);
  // Plain text has a line feed for a line separator as well as for a paragraph's end, so a
  // separator replaced by a break leaves this text unchanged, while a break within a line adds one
  // line feed.
  EXPECT_EQ(Utf8(doc_.toPlainText()), GetParam().text);
}

const std::string kWords800 = Repeat("word ", 800);  // 4000 characters
// Each line is 39 characters and the separator that \line makes, 40 in all; the space after \line
// only ends the word. The text expected has a line feed in the separator's place.
const std::string kLines = Repeat("line of text line of text line of text \\line ", 250);
const std::string kLinesText = Repeat("line of text line of text line of text \n", 250);

// A piece ends at 4000 characters, 256 lines or 256 runs, whichever comes first. Of 600 line ends,
// each full piece keeps 255 and loses one to the break, which leaves 600 - 512 = 88 and the "x",
// 89 characters. The surrogate pair would lie across position 4000, so the first piece stops at
// 3999 and the next holds the pair's two units and "yz". 600 runs of one letter split into 256,
// 256 and 88. Exactly 4000 characters must not leave an empty piece behind.
INSTANTIATE_TEST_SUITE_P(
    Documents, LongParagraphs,
    ::testing::Values(
        LongParagraphCase{"Words",
                          "{\\rtf1 " + kWords800 + kWords800 + "last}",
                          {4000, 4000, 4},
                          kWords800 + "\n" + kWords800 + "\nlast"},
        LongParagraphCase{
            "OneWord",
            "{\\rtf1 " + std::string(10000, 'x') + "}",
            {4000, 4000, 2000},
            std::string(4000, 'x') + "\n" + std::string(4000, 'x') + "\n" + std::string(2000, 'x')},
        // 100 lines of 40 characters, the last one's separator the break.
        LongParagraphCase{
            "Lines", "{\\rtf1 " + kLines + "end}", {3999, 3999, 2003}, kLinesText + "end"},
        // 256 lines to a paragraph, the line separator after them the break.
        LongParagraphCase{"ManyLineEnds",
                          "{\\rtf1 " + Repeat("\\line", 600) + " x}",
                          {255, 255, 89},
                          std::string(600, '\n') + "x"},
        LongParagraphCase{"ALineEndWhenFullIsTheBreak",
                          "{\\rtf1 " + std::string(4000, 'x') + "\\line y}",
                          {4000, 1},
                          std::string(4000, 'x') + "\ny"},
        LongParagraphCase{"ExactlyFullStaysWhole",
                          "{\\rtf1 " + std::string(4000, 'x') + "\\par y}",
                          {4000, 1},
                          std::string(4000, 'x') + "\ny"},
        LongParagraphCase{"SurrogatePairKeptTogether",
                          "{\\rtf1 " + std::string(3999, 'x') + "\\u-10179?\\u-8704?yz}",
                          {3999, 4},
                          std::string(3999, 'x') + "\n\U0001F600yz"},
        LongParagraphCase{"FormatChanges",
                          "{\\rtf1 " + Repeat("{\\b a}b", 300) + "}",
                          {256, 256, 88},
                          Repeat("ab", 128) + "\n" + Repeat("ab", 128) + "\n" + Repeat("ab", 44)}),
    [](const auto& info) { return std::string(info.param.name); });

// Each piece keeps the format of every character it holds.
TEST_F(Reader, PiecesOfAParagraphKeepTheirCharacterFormats) {
  Read("{\\rtf1 " + Repeat("{\\b a}b", 300) + "}");
  ASSERT_EQ(doc_.blockCount(), 3);
  for (int block = 0; block < 3; ++block) {
    // Each letter is a run of its own, bold exactly when it is "a", so a format shifted by one at
    // a break would fail here.
    for (const TextRun& run : Runs(block)) EXPECT_EQ(run.bold, run.text == "a") << run;
  }
}

// The pieces of a paragraph look as the whole would: its space above and first-line indent
// on the first piece, its space below on the last; its other formatting on each.
TEST_F(Reader, PiecesOfAParagraphShareItsSpacing) {
  // The 8004 characters make three pieces, and "z" after \pard is the fourth block. In pixels the
  // space above is 8, the first-line indent 24, the space below 16 and the left indent 48.
  Read("{\\rtf1\\qj\\li720\\fi360\\sb120\\sa240 " + kWords800 + kWords800 + "last\\par\\pard z}");
  ASSERT_EQ(doc_.blockCount(), 4);
  const std::vector<std::vector<double>> expected = {
      {8, 24, 0}, {0, 0, 0}, {0, 0, 16}};  // top, indent, bottom
  for (int block = 0; block < 3; ++block) {
    EXPECT_EQ((std::vector<double>{Format(block).topMargin(), Format(block).textIndent(),
                                   Format(block).bottomMargin()}),
              expected[block])
        << block;
    EXPECT_EQ(Format(block).alignment(), Qt::AlignJustify) << block;
    EXPECT_DOUBLE_EQ(Format(block).leftMargin(), 48) << block;
  }
  EXPECT_EQ(Format(3).alignment(), Qt::AlignLeft);
}

TEST_F(Reader, ByteSoupEnds) {
  // A fixed pseudo-random soup rich in the bytes the reader reacts to.
  constexpr std::string_view kAlphabet = "{}\\'*ubfsl0123456789-; \xe9\x80";
  std::string soup = "{\\rtf1";
  std::uint32_t state = 12345;
  for (int i = 0; i < 200000; ++i) {
    // Unsigned arithmetic wraps by definition, so the soup is the same on every run and platform
    // and a failure can be repeated. The upper bits pick the character because the lowest bits of
    // such a generator repeat after a few steps.
    state = state * 1664525u + 1013904223u;
    soup += kAlphabet[(state >> 16) % kAlphabet.size()];
  }
  Read(soup);
  // The reader may not put in more characters than it was given bytes; the one more is the final
  // paragraph mark, which Qt counts even in an empty document.
  EXPECT_LE(doc_.characterCount(), static_cast<int>(soup.size()) + 1);
}

}  // namespace
// Read a few bytes at a time, a document comes out as read in one go: groups, character and
// paragraph state, a Unicode fallback and a text without a closing \par carry across parts.
TEST(RtfReadingInParts, GivesTheDocumentReadInOneGo) {
  // Parts of one to three bytes cut through control words, hex escapes and the font table, so
  // whatever the reader holds between calls is put to the test.
  const std::string rtf =
      "{\\rtf1\\ansi\\uc1{\\fonttbl{\\f0 Verdana;}{\\f1 Courier New;}}"
      "{\\colortbl;\\red0\\green0\\blue128;}"
      "\\pard\\qc\\sa120 {\\b Title\\par}"
      "\\pard\\li480\\fi-280 {\\i one\\par two \\u8364?\\par\\cf1 three}\\par "
      "\\f1 caf\\'e9\\line end}";
  QTextDocument whole;
  ReadRtf(rtf, whole);
  for (const std::size_t part : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    QTextDocument doc;
    RtfReading reading(rtf, doc);
    int parts = 1;
    while (!reading.Continue(part)) ++parts;
    // More than one part shows that the limit was obeyed. The HTML is compared because it holds
    // the formats as well as the text.
    EXPECT_GT(parts, 1) << part;
    EXPECT_EQ(Utf8(doc.toHtml()), Utf8(whole.toHtml())) << "parts of " << part;
  }
}

TEST(RtfReadingInParts, EmptiesTheDocumentFirstAndTurnsUndoBackOnAtTheEnd) {
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("old text"));
  // Undo must be on beforehand, or finding it on at the end would prove nothing.
  ASSERT_TRUE(doc.isUndoRedoEnabled());
  RtfReading reading("{\\rtf1 one\\par two\\par three}", doc);
  EXPECT_TRUE(doc.toPlainText().isEmpty());
  // This limit ends the part just after the first \par. False means there is more to read; the
  // first paragraph is already in the document then, and undo stays off until the last part.
  EXPECT_FALSE(reading.Continue(std::string_view("{\\rtf1 one\\par ").size()));
  EXPECT_EQ(Utf8(doc.toPlainText()), "one");
  EXPECT_FALSE(doc.isUndoRedoEnabled());
  EXPECT_TRUE(reading.Continue(std::numeric_limits<std::size_t>::max()));
  EXPECT_EQ(Utf8(doc.toPlainText()), "one\ntwo\nthree");
  EXPECT_TRUE(doc.isUndoRedoEnabled());
  EXPECT_TRUE(reading.Continue(1)) << "a finished reading stays finished";
}

// A part counts what the view must lay out, not only the bytes read: a topic of line ends,
// each of a few bytes, takes a part for about each hundred when a part is a hundred lines' work.
TEST(TopicReadingInParts, APartCountsEachLineItPutsIn) {
  // The rich topics use a few bytes for each line and the plain one a single byte, so a limit on
  // bytes alone would let many more lines into a part.
  for (const std::string& topic :
       {"{\\rtf1 " + Repeat("\\par", 1000) + "}", "{\\rtf1 " + Repeat("\\line", 1000) + "}",
        std::string(1000, '\n')}) {
    QTextDocument doc;
    const std::unique_ptr<TopicReading> reading = ReadTopic(topic, doc, {});
    int parts = 1;
    while (!reading->Continue(100 * kWorkPerLineOrRun)) ++parts;
    // 1000 lines at a hundred to a part need ten parts; the room up to 14 is for the bytes, which
    // count as well.
    EXPECT_GE(parts, 10) << topic.substr(0, 12);
    EXPECT_LE(parts, 14) << topic.substr(0, 12);
  }
}

// A topic that is not rich text reads as the view's own plain text does: each line end ends a
// line, every other byte is a character in Windows-1252. Its lines fill paragraphs up to the
// bounds, broken where a line ends, and a line too long to keep whole goes in as several.
struct PlainCase {
  const char* name;
  std::string bytes;
};

class PlainTopics : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTopics, ReadAsThePlainTextOfTheView) {
  const std::string& bytes = GetParam().bytes;
  QTextDocument expected;
  // Qt's own plain text setter is the measure for where lines end. Paragraphs may be divided
  // differently, which does not matter, since line separators and paragraph ends both become line
  // feeds in the text compared.
  expected.setPlainText(DecodeWindows1252(bytes));
  // With a single byte to a part, a carriage return and its line feed arrive in different parts
  // and must still make one line end.
  for (const std::size_t part :
       {std::size_t{1}, std::size_t{7}, std::numeric_limits<std::size_t>::max()}) {
    QTextDocument doc;
    const std::unique_ptr<TopicReading> reading = ReadTopic(bytes, doc, {});
    while (!reading->Continue(part)) {
    }
    EXPECT_EQ(Utf8(doc.toPlainText()), Utf8(expected.toPlainText())) << "parts of " << part;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      EXPECT_LE(b.text().size(), kMaxParagraphChars);
      EXPECT_LT(b.text().count(QChar::LineSeparator), kMaxParagraphLines);
      // Plain text sets no size of its own and so takes the document's default font, unlike rich
      // text, which gets 12 points.
      EXPECT_FALSE(b.charFormat().hasProperty(QTextFormat::FontPointSize));
    }
  }
}

// The length of 25 is given because the bytes hold a NUL that would otherwise end the string. The
// rich text group in the middle of that topic stays text, as it is not at the start. A line of
// exactly 4000 characters has its line end fall just where the paragraph is full.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainTopics,
    ::testing::Values(PlainCase{"Empty", ""}, PlainCase{"OneLine", "a line"},
                      PlainCase{"LineFeeds", "one\ntwo\n\nthree\n"},
                      PlainCase{"CarriageReturnsAndPairs", "one\r\ntwo\rthree\r\n\r\n\rfour"},
                      PlainCase{"Windows1252AndControlBytes",
                                std::string("caf\xe9 \x80 5\ttab\x01\x0b{\\rtf1}\0end", 25)},
                      PlainCase{"ALineThatJustFillsAParagraph", std::string(4000, 'x') + "\nend"},
                      PlainCase{"ManyShortLines", Repeat("a short line\n", 1000)},
                      PlainCase{"ManyEmptyLines", std::string(1000, '\n')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlainTopics, FillParagraphsBrokenWhereALineEnds) {
  QTextDocument doc;
  // The topic is a temporary string that lives until the end of this expression, so it is read to
  // its end within it. At 256 x 13 = 3328 characters the limit on lines is reached before the 4000
  // characters, and 1000 lines make three full paragraphs and a fourth with the rest.
  ReadTopic(Repeat("a short line\n", 1000), doc, {})
      ->Continue(std::numeric_limits<std::size_t>::max());
  // 256 lines of 13 characters to a paragraph, the separator after them the break.
  ASSERT_EQ(doc.blockCount(), 4);
  EXPECT_EQ(doc.begin().text().size(), 256 * 13 - 1);
}

TEST(PlainTopics, ALongLineGoesInAsSeveralParagraphs) {
  const std::string words = Repeat("word ", 800);
  QTextDocument doc;
  // Here the limit on characters decides: 4000, 4000 and the 4 of "last". The spaces before the
  // breaks are kept, and each break shows as a line feed that the topic did not have.
  ReadTopic(words + words + "last", doc, {})->Continue(std::numeric_limits<std::size_t>::max());
  EXPECT_EQ(doc.blockCount(), 3);
  EXPECT_EQ(Utf8(doc.toPlainText()), words + "\n" + words + "\nlast");
}

}  // namespace corv::help
