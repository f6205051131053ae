#include "help/RtfReader.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "help/ParagraphBreak.h"
#include "help/Windows1252.h"

namespace corv::help {

namespace {

// Bounds that keep hostile input harmless: deeper groups share their parent's state,
// numbers saturate, and sizes stay within what a page can show.
constexpr std::size_t kMaxGroupDepth = 512;
constexpr std::int64_t kMaxParameter = 2'147'483'647;
constexpr std::size_t kMaxWordLength = 32;
constexpr int kMaxHalfPoints = 1000;
constexpr int kMaxTwips = 31'680;  // 22 inches
constexpr int kMaxFallbackChars = 16;
constexpr qsizetype kMaxFontNameLength = 256;
constexpr std::size_t kFormatCacheSize = 64;

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kLineSeparator = 0x2028;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

int HexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class Align { Left, Center, Right, Justify };

struct CharState {
  int font = -1;  // font table number; -1 is the document's default font
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int color = 0;      // colour table index; 0 is the automatic colour
  int highlight = 0;  // colour table index; 0 is none
  bool operator==(const CharState&) const = default;
};

struct ParaState {
  Align align = Align::Left;
  int leftTwips = 0;
  int rightTwips = 0;
  int firstTwips = 0;
  int beforeTwips = 0;
  int afterTwips = 0;
  bool operator==(const ParaState&) const = default;
};

enum class Destination { Text, Skip, FontTable, ColorTable };

struct GroupState {
  CharState chr;
  ParaState para;
  int fallbackChars = 1;  // \uc
  Destination dest = Destination::Text;
};

struct TextRun {
  QString text;
  CharState state;
};

struct FontEntry {
  QString name;
  bool symbol = false;  // a symbol font: its bytes are glyph numbers, not Windows-1252
};

enum class Word {
  Par,
  Line,
  Tab,
  Cell,
  Row,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Strike,
  Plain,
  Pard,
  Font,
  FontSize,
  Color,
  Highlight,
  Background,
  AlignLeft,
  AlignCenter,
  AlignRight,
  AlignJustify,
  LeftIndent,
  RightIndent,
  FirstIndent,
  SpaceBefore,
  SpaceAfter,
  DefaultFont,
  FontCharset,
  FallbackCount,
  Unicode,
  Binary,
  FontTable,
  ColorTable,
  Red,
  Green,
  Blue,
  SkipDestination,
  FieldResult,
  Character,
};

struct WordInfo {
  Word word;
  char16_t character = 0;  // for Word::Character
};

const std::unordered_map<std::string_view, WordInfo>& Words() {
  static const std::unordered_map<std::string_view, WordInfo> words = [] {
    std::unordered_map<std::string_view, WordInfo> w = {
        {"par", {Word::Par}},
        {"sect", {Word::Par}},
        {"page", {Word::Par}},
        {"row", {Word::Row}},
        {"line", {Word::Line}},
        {"tab", {Word::Tab}},
        {"cell", {Word::Cell}},
        {"b", {Word::Bold}},
        {"i", {Word::Italic}},
        {"ulnone", {Word::UnderlineNone}},
        {"strike", {Word::Strike}},
        {"striked", {Word::Strike}},
        {"plain", {Word::Plain}},
        {"pard", {Word::Pard}},
        {"f", {Word::Font}},
        {"fs", {Word::FontSize}},
        {"cf", {Word::Color}},
        {"highlight", {Word::Highlight}},
        {"cb", {Word::Background}},
        {"chcbpat", {Word::Background}},
        {"ql", {Word::AlignLeft}},
        {"qc", {Word::AlignCenter}},
        {"qr", {Word::AlignRight}},
        {"qj", {Word::AlignJustify}},
        {"li", {Word::LeftIndent}},
        {"ri", {Word::RightIndent}},
        {"fi", {Word::FirstIndent}},
        {"sb", {Word::SpaceBefore}},
        {"sa", {Word::SpaceAfter}},
        {"deff", {Word::DefaultFont}},
        {"fcharset", {Word::FontCharset}},
        {"uc", {Word::FallbackCount}},
        {"u", {Word::Unicode}},
        {"bin", {Word::Binary}},
        {"fonttbl", {Word::FontTable}},
        {"colortbl", {Word::ColorTable}},
        {"red", {Word::Red}},
        {"green", {Word::Green}},
        {"blue", {Word::Blue}},
        {"fldrslt", {Word::FieldResult}},
        {"bullet", {Word::Character, 0x2022}},
        {"lquote", {Word::Character, 0x2018}},
        {"rquote", {Word::Character, 0x2019}},
        {"ldblquote", {Word::Character, 0x201C}},
        {"rdblquote", {Word::Character, 0x201D}},
        {"emdash", {Word::Character, 0x2014}},
        {"endash", {Word::Character, 0x2013}},
        {"emspace", {Word::Character, 0x2003}},
        {"enspace", {Word::Character, 0x2002}},
        {"qmspace", {Word::Character, 0x2005}},
    };
    // Every underline style shows as the one underline the view has.
    for (std::string_view ul : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                                "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd", "ulthdashdd",
                                "ulthldash", "ululdbwave", "ulw", "ulwave"}) {
      w.emplace(ul, WordInfo{Word::Underline});
    }
    // Destinations whose text is not part of what the reader sees.
    for (std::string_view skip : {"info",
                                  "stylesheet",
                                  "pict",
                                  "fldinst",
                                  "header",
                                  "headerl",
                                  "headerr",
                                  "headerf",
                                  "footer",
                                  "footerl",
                                  "footerr",
                                  "footerf",
                                  "footnote",
                                  "objdata",
                                  "objclass",
                                  "objname",
                                  "nonshppict",
                                  "themedata",
                                  "colorschememapping",
                                  "latentstyles",
                                  "datastore",
                                  "listtable",
                                  "listoverridetable",
                                  "rsidtbl",
                                  "revtbl",
                                  "filetbl",
                                  "xmlnstbl",
                                  "generator",
                                  "pgdsctbl",
                                  "userprops",
                                  "template",
                                  "bkmkstart",
                                  "bkmkend",
                                  "xe",
                                  "tc",
                                  "txe",
                                  "pn",
                                  "annotation",
                                  "atnid",
                                  "atnauthor",
                                  "comment",
                                  "private",
                                  "keywords",
                                  "mmathPr",
                                  "fchars",
                                  "lchars",
                                  "expandedcolortbl",
                                  "shpinst",
                                  "sp",
                                  "do"}) {
      w.emplace(skip, WordInfo{Word::SkipDestination});
    }
    return w;
  }();
  return words;
}

// Bullets that word processors write as glyph numbers of a symbol font, as the characters
// they look like, so that they show without that font.
std::optional<char16_t> SymbolGlyph(const QString& font, unsigned char byte) {
  if (font.compare(u"Wingdings", Qt::CaseInsensitive) == 0) {
    switch (byte) {
      case 0x6C:
        return 0x25CF;
      case 0x6E:
        return 0x25A0;
      case 0x71:
        return 0x2751;
      case 0x76:
        return 0x2756;
      case 0xA7:
        return 0x25AA;
      case 0xD8:
        return 0x27A2;
      case 0xFC:
        return 0x2713;
      default:
        return std::nullopt;
    }
  }
  if (byte == 0xB7) return 0x2022;
  return std::nullopt;
}

}  // namespace

namespace detail {

class RtfParser {
 public:
  RtfParser(std::string_view bytes, QTextDocument& doc, const RtfReadOptions& options)
      : bytes_(bytes), cursor_(&doc), options_(options) {
    stack_.push_back(GroupState{});
  }

  // Reads on for about `work` more work (TopicReading) or until the document has ended; true
  // once it has. One edit block for each part: the document is told of the change once.
  bool Read(std::size_t work) {
    if (done_) return true;
    cursor_.beginEditBlock();
    const std::size_t goal = WorkGoal(Work(), work);
    while (pos_ < bytes_.size() && !finished_ && Work() < goal) Step();
    if (pos_ >= bytes_.size() || finished_) {
      Finish();
      done_ = true;
    }
    cursor_.endEditBlock();
    return done_;
  }

 private:
  GroupState& State() { return stack_.back(); }

  std::size_t Work() const { return pos_ + linesAndRuns_ * kWorkPerLineOrRun; }

  void Step() {
    const auto c = static_cast<unsigned char>(bytes_[pos_++]);
    switch (c) {
      case '{':
        OpenGroup();
        break;
      case '}':
        CloseGroup();
        break;
      case '\\':
        ControlSequence();
        break;
      case '\r':
      case '\n':
        break;
      default:
        if (c < 0x20 && c != '\t') break;
        if (c != '\t' && InPlainText()) {
          --pos_;
          TextSpan();
          break;
        }
        if (ConsumedAsFallback()) break;
        Byte(c);
        break;
    }
  }

  void OpenGroup() {
    fallbackLeft_ = 0;
    if (stack_.size() >= kMaxGroupDepth) {
      ++overflowDepth_;
      return;
    }
    stack_.push_back(stack_.back());
  }

  void CloseGroup() {
    fallbackLeft_ = 0;
    if (overflowDepth_ > 0) {
      --overflowDepth_;
      return;
    }
    if (State().dest == Destination::FontTable) CommitFont();
    if (stack_.size() > 1) stack_.pop_back();
    // The document's own group has closed: what follows it is not part of the document.
    if (stack_.size() == 1) finished_ = true;
  }

  // After \uN the next characters are the fallback for readers without Unicode.
  bool ConsumedAsFallback() {
    if (fallbackLeft_ == 0) return false;
    --fallbackLeft_;
    return true;
  }

  void ControlSequence() {
    if (pos_ >= bytes_.size()) return;
    const auto c = static_cast<unsigned char>(bytes_[pos_]);
    if (IsAsciiLetter(c)) {
      ControlWord();
    } else {
      ++pos_;
      ControlSymbol(c);
    }
  }

  void ControlSymbol(unsigned char c) {
    if (c == '\'') {
      const std::optional<unsigned char> byte = HexByte();
      if (!byte || ConsumedAsFallback()) return;
      Byte(*byte);
      return;
    }
    if (ConsumedAsFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Byte(c);
        break;
      case '~':
        Char(0x00A0);
        break;
      case '_':
        Char(0x2011);
        break;
      case '*':
        State().dest = Destination::Skip;
        break;
      case '\r':
      case '\n':
        Paragraph();
        break;
      default:
        break;  // \- optional hyphen, \| \: and unknown symbols show nothing
    }
  }

  // The two hex digits of \'hh; a truncated escape stands for nothing.
  std::optional<unsigned char> HexByte() {
    int value = 0;
    int digits = 0;
    while (digits < 2 && pos_ < bytes_.size()) {
      const int h = HexValue(static_cast<unsigned char>(bytes_[pos_]));
      if (h < 0) break;
      value = value * 16 + h;
      ++digits;
      ++pos_;
    }
    if (digits < 2) return std::nullopt;
    return static_cast<unsigned char>(value);
  }

  void ControlWord() {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && IsAsciiLetter(static_cast<unsigned char>(bytes_[pos_]))) {
      ++pos_;
    }
    const std::string_view name = bytes_.substr(start, pos_ - start);
    const std::optional<std::int64_t> param = Parameter();
    if (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    if (name.size() > kMaxWordLength) return;

    const auto& words = Words();
    const auto found = words.find(name);
    if (found != words.end() && found->second.word == Word::Binary) {
      SkipBinary(param.value_or(0));
      return;
    }
    if (ConsumedAsFallback()) return;
    if (found == words.end()) return;
    Apply(found->second, param);
  }

  // The optional signed number after a control word, saturated at the 32-bit range.
  std::optional<std::int64_t> Parameter() {
    bool negative = false;
    if (pos_ < bytes_.size() && bytes_[pos_] == '-' && pos_ + 1 < bytes_.size() &&
        IsDigit(static_cast<unsigned char>(bytes_[pos_ + 1]))) {
      negative = true;
      ++pos_;
    }
    if (pos_ >= bytes_.size() || !IsDigit(static_cast<unsigned char>(bytes_[pos_]))) {
      return std::nullopt;
    }
    std::int64_t value = 0;
    while (pos_ < bytes_.size() && IsDigit(static_cast<unsigned char>(bytes_[pos_]))) {
      value = std::min(kMaxParameter, value * 10 + (bytes_[pos_] - '0'));
      ++pos_;
    }
    return negative ? -value : value;
  }

  void SkipBinary(std::int64_t count) {
    const auto left = static_cast<std::int64_t>(bytes_.size() - pos_);
    pos_ += static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, left));
  }

  static int Clamped(std::optional<std::int64_t> param, int fallback, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(param.value_or(fallback), low, high));
  }

  // \b, \b1 switch on; \b0 switches off.
  static bool Switch(std::optional<std::int64_t> param) { return param.value_or(1) != 0; }

  void Apply(const WordInfo& info, std::optional<std::int64_t> param) {
    GroupState& s = State();
    switch (info.word) {
      case Word::FontTable:
        s.dest = Destination::FontTable;
        return;
      case Word::ColorTable:
        s.dest = Destination::ColorTable;
        return;
      case Word::SkipDestination:
        s.dest = Destination::Skip;
        return;
      case Word::FieldResult:
        if (s.dest != Destination::Skip) s.dest = Destination::Text;
        return;
      default:
        break;
    }
    switch (s.dest) {
      case Destination::Text:
        ApplyInText(info, param);
        return;
      case Destination::FontTable:
        ApplyInFontTable(info, param);
        return;
      case Destination::ColorTable:
        ApplyInColorTable(info, param);
        return;
      case Destination::Skip:
        return;
    }
  }

  void ApplyInFontTable(const WordInfo& info, std::optional<std::int64_t> param) {
    switch (info.word) {
      case Word::Font:
        CommitFont();
        pendingFont_ = Clamped(param, 0, 0, std::numeric_limits<int>::max());
        break;
      case Word::FontCharset:
        pendingFontSymbol_ = param.value_or(0) == 2;
        break;
      default:
        break;
    }
  }

  void ApplyInColorTable(const WordInfo& info, std::optional<std::int64_t> param) {
    const int value = Clamped(param, 0, 0, 255);
    switch (info.word) {
      case Word::Red:
        pendingColor_.setRed(value);
        break;
      case Word::Green:
        pendingColor_.setGreen(value);
        break;
      case Word::Blue:
        pendingColor_.setBlue(value);
        break;
      default:
        return;
    }
    pendingColorSet_ = true;
  }

  void ApplyInText(const WordInfo& info, std::optional<std::int64_t> param) {
    CharState& chr = State().chr;
    ParaState& para = State().para;
    switch (info.word) {
      case Word::Par:
      case Word::Row:
        Paragraph();
        break;
      case Word::Line:
        Char(kLineSeparator);
        ++linesAndRuns_;
        break;
      case Word::Tab:
      case Word::Cell:
        Char(u'\t');
        break;
      case Word::Character:
        Char(info.character);
        break;
      case Word::Bold:
        chr.bold = Switch(param);
        break;
      case Word::Italic:
        chr.italic = Switch(param);
        break;
      case Word::Underline:
        chr.underline = Switch(param);
        break;
      case Word::UnderlineNone:
        chr.underline = false;
        break;
      case Word::Strike:
        chr.strike = Switch(param);
        break;
      case Word::Plain:
        chr = CharState{};
        break;
      case Word::Font:
        chr.font = Clamped(param, 0, 0, std::numeric_limits<int>::max());
        break;
      case Word::FontSize:
        chr.halfPoints = Clamped(param, 24, 2, kMaxHalfPoints);
        break;
      case Word::Color:
        chr.color = Clamped(param, 0, 0, std::numeric_limits<int>::max());
        break;
      case Word::Highlight:
      case Word::Background:
        chr.highlight = Clamped(param, 0, 0, std::numeric_limits<int>::max());
        break;
      case Word::Pard:
        para = ParaState{};
        break;
      case Word::AlignLeft:
        para.align = Align::Left;
        break;
      case Word::AlignCenter:
        para.align = Align::Center;
        break;
      case Word::AlignRight:
        para.align = Align::Right;
        break;
      case Word::AlignJustify:
        para.align = Align::Justify;
        break;
      case Word::LeftIndent:
        para.leftTwips = Clamped(param, 0, 0, kMaxTwips);
        break;
      case Word::RightIndent:
        para.rightTwips = Clamped(param, 0, 0, kMaxTwips);
        break;
      case Word::FirstIndent:
        para.firstTwips = Clamped(param, 0, -kMaxTwips, kMaxTwips);
        break;
      case Word::SpaceBefore:
        para.beforeTwips = Clamped(param, 0, 0, kMaxTwips);
        break;
      case Word::SpaceAfter:
        para.afterTwips = Clamped(param, 0, 0, kMaxTwips);
        break;
      case Word::DefaultFont:
        defaultFont_ = Clamped(param, 0, 0, std::numeric_limits<int>::max());
        break;
      case Word::FallbackCount:
        State().fallbackChars = Clamped(param, 1, 0, kMaxFallbackChars);
        break;
      case Word::Unicode:
        Unicode(param.value_or(0));
        break;
      default:
        break;
    }
    currentPara_ = State().para;
  }

  void Unicode(std::int64_t value) {
    // The parameter is a signed 16-bit number: code units above 32767 come negative.
    if (value < 0) value += 65536;
    Char(value >= 0 && value <= 0xFFFF ? static_cast<char16_t>(value) : kReplacement);
    fallbackLeft_ = State().fallbackChars;
  }

  void Byte(unsigned char byte) {
    switch (State().dest) {
      case Destination::Text:
        TextByte(byte);
        break;
      case Destination::FontTable:
        FontNameByte(byte);
        break;
      case Destination::ColorTable:
        if (byte == ';') CommitColor();
        break;
      case Destination::Skip:
        break;
    }
  }

  void TextByte(unsigned char byte) {
    if (byte < 0x20 && byte != '\t') return;
    const FontEntry* font = hasSymbolFont_ ? FontOf(State().chr) : nullptr;
    if (font && font->symbol) {
      if (const std::optional<char16_t> glyph = SymbolGlyph(font->name, byte)) {
        Char(*glyph);
        return;
      }
    }
    Char(Windows1252Char(byte));
  }

  void FontNameByte(unsigned char byte) {
    if (byte == ';') {
      CommitFont();
      return;
    }
    if (pendingFontName_.size() < kMaxFontNameLength) {
      pendingFontName_.append(QChar(Windows1252Char(byte)));
    }
  }

  void CommitFont() {
    if (!pendingFont_) return;
    const QString name = pendingFontName_.trimmed();
    const bool symbolName = name.compare(u"Symbol", Qt::CaseInsensitive) == 0 ||
                            name.compare(u"Wingdings", Qt::CaseInsensitive) == 0;
    const bool symbol = pendingFontSymbol_ || symbolName;
    fonts_[*pendingFont_] = FontEntry{name, symbol};
    hasSymbolFont_ = hasSymbolFont_ || symbol;
    pendingFont_.reset();
    pendingFontName_.clear();
    pendingFontSymbol_ = false;
  }

  void CommitColor() {
    colors_.push_back(pendingColorSet_ ? pendingColor_ : QColor());
    pendingColor_ = QColor(0, 0, 0);
    pendingColorSet_ = false;
  }

  // A character of the document's text. Surrogate halves are kept only in pairs.
  void Char(char16_t c) {
    if (State().dest != Destination::Text) return;
    if (highSurrogate_) {
      const char16_t high = *highSurrogate_;
      highSurrogate_.reset();
      if (IsLowSurrogate(c)) {
        Put(high);
        Put(c);
        return;
      }
      Put(kReplacement);
    }
    if (IsHighSurrogate(c)) {
      highSurrogate_ = c;
      return;
    }
    Put(IsLowSurrogate(c) ? kReplacement : c);
  }

  // A full paragraph is broken only once more text comes: a paragraph that just fills it
  // stays whole, and where a line ends when it is full, the break takes the line separator's
  // place.
  void Put(char16_t c) {
    if (c == kLineSeparator && runCount_ > 0 &&
        (IsFull(State().chr) || paragraphLineEnds_ + 1 >= kMaxParagraphLines)) {
      EmitParagraph(currentPara_, true);
      return;
    }
    if (paragraphChars_ >= kMaxParagraphChars) BreakParagraph();
    RunFor(State().chr).append(QChar(c));
    ++paragraphChars_;
    if (c == kLineSeparator) ++paragraphLineEnds_;
    currentPara_ = State().para;
  }

  // Whether text in this character state must break the paragraph being read first.
  bool IsFull(const CharState& chr) const {
    return paragraphChars_ >= kMaxParagraphChars ||
           (runCount_ == kMaxParagraphRuns && !(runs_[runCount_ - 1].state == chr));
  }

  // The run of the paragraph being read that text in this character state goes to.
  QString& RunFor(const CharState& chr) {
    if (runCount_ == 0 || !(runs_[runCount_ - 1].state == chr)) {
      if (runCount_ == kMaxParagraphRuns) BreakParagraph();
      if (runCount_ == runs_.size()) runs_.emplace_back();
      TextRun& run = runs_[runCount_++];
      run.text.resize(0);  // keeps the storage, unlike clear()
      run.state = chr;
    }
    return runs_[runCount_ - 1].text;
  }

  // Plain text bytes up to the next byte with a meaning of its own or as many as the paragraph
  // has room for, taken in one go. Outside 0x80 to 0x9F, Windows-1252 is Latin-1, which
  // QString appends without a lookup.
  void TextSpan() {
    if (paragraphChars_ >= kMaxParagraphChars) BreakParagraph();
    const std::size_t start = pos_;
    const std::size_t end = std::min(
        bytes_.size(), pos_ + static_cast<std::size_t>(kMaxParagraphChars - paragraphChars_));
    bool latin1 = true;
    while (pos_ < end) {
      const auto c = static_cast<unsigned char>(bytes_[pos_]);
      if (c < 0x20 || c == '\\' || c == '{' || c == '}') break;
      latin1 = latin1 && (c < 0x80 || c > 0x9F);
      ++pos_;
    }
    const std::string_view span = bytes_.substr(start, pos_ - start);
    QString& run = RunFor(State().chr);
    if (latin1) {
      run.append(QLatin1StringView(span.data(), static_cast<qsizetype>(span.size())));
    } else {
      run.append(DecodeWindows1252(span));
    }
    paragraphChars_ += static_cast<qsizetype>(span.size());
    currentPara_ = State().para;
  }

  bool InPlainText() {
    return State().dest == Destination::Text && fallbackLeft_ == 0 && !highSurrogate_ &&
           !InSymbolFont();
  }

  bool InSymbolFont() const {
    if (!hasSymbolFont_) return false;
    const FontEntry* font = FontOf(stack_.back().chr);
    return font && font->symbol;
  }

  void ResolveSurrogate() {
    if (!highSurrogate_) return;
    highSurrogate_.reset();
    Put(kReplacement);
  }

  // \par: the paragraph formatting in force now belongs to the paragraph it ends.
  void Paragraph() {
    if (State().dest != Destination::Text) return;
    ResolveSurrogate();
    EmitParagraph(State().para, false);
  }

  void Finish() {
    ResolveSurrogate();
    if (runCount_ > 0) EmitParagraph(currentPara_, false);
  }

  // A paragraph grown too long to lay out quickly: its text up to a break goes into the
  // document as a piece of the paragraph and the rest carries on. The piece takes the
  // paragraph formatting in force now, as the text it holds did.
  void BreakParagraph() {
    QString text;
    for (std::size_t i = 0; i < runCount_; ++i) text += runs_[i].text;
    const ParagraphBreak at = FindParagraphBreak(text);
    std::vector<TextRun> rest = SplitRunsAt(at);
    EmitParagraph(currentPara_, true);
    for (TextRun& run : rest) {
      paragraphChars_ += run.text.size();
      paragraphLineEnds_ += static_cast<int>(run.text.count(QChar::LineSeparator));
      runs_[runCount_++] = std::move(run);
    }
  }

  // Keeps the runs' text before the break and gives what follows it.
  std::vector<TextRun> SplitRunsAt(const ParagraphBreak& at) {
    std::vector<TextRun> rest;
    std::size_t kept = 0;
    qsizetype start = 0;
    for (std::size_t i = 0; i < runCount_; ++i) {
      TextRun& run = runs_[i];
      const qsizetype size = run.text.size();
      if (start + size <= at.end) {
        kept = i + 1;
      } else {
        const qsizetype from = std::clamp<qsizetype>(at.resume - start, 0, size);
        if (from < size) rest.push_back(TextRun{run.text.mid(from), run.state});
        if (start < at.end) {
          run.text.truncate(at.end - start);
          kept = i + 1;
        }
      }
      start += size;
    }
    runCount_ = kept;
    return rest;
  }

  // Each paragraph goes into the document in one block with its format: far cheaper than
  // formatting the document's blocks after the fact. The pieces of a broken paragraph look as
  // the whole would: the space above it and its first line's indent go to the first piece only,
  // the space below it to the last.
  void EmitParagraph(const ParaState& para, bool continues) {
    QTextBlockFormat format = BlockFormatFor(para);
    if (continuing_) {
      format.setTopMargin(0);
      format.setTextIndent(0);
    }
    if (continues) format.setBottomMargin(0);
    continuing_ = continues;
    if (!emittedParagraph_) {
      cursor_.setBlockFormat(format);
      emittedParagraph_ = true;
    } else if (lastCharFormat_) {
      // The character format a new block takes is that of the text before it; naming it
      // spares the cursor looking it up in the document.
      cursor_.insertBlock(format, *lastCharFormat_);
    } else {
      cursor_.insertBlock(format);
    }
    ++linesAndRuns_;
    InsertRuns();
  }

  // Every insertion costs the document the same whatever its length, and the document joins
  // neighbouring text of equal format anyway: runs whose formats come out equal (a font
  // named and the same font by default, a colour outside the table and none) go in as one.
  void InsertRuns() {
    std::size_t i = 0;
    while (i < runCount_) {
      const QTextCharFormat format = FormatFor(runs_[i].state);
      QString& text = runs_[i].text;
      for (++i; i < runCount_; ++i) {
        if (!(FormatFor(runs_[i].state) == format)) break;
        text += runs_[i].text;
      }
      cursor_.insertText(text, format);
      ++linesAndRuns_;
      lastCharFormat_ = format;
    }
    runCount_ = 0;
    paragraphChars_ = 0;
    paragraphLineEnds_ = 0;
  }

  const FontEntry* FontOf(const CharState& chr) const {
    const int number = chr.font >= 0 ? chr.font : defaultFont_;
    const auto found = fonts_.find(number);
    return found == fonts_.end() ? nullptr : &found->second;
  }

  QColor ColorAt(int index) const {
    if (index <= 0 || static_cast<std::size_t>(index) >= colors_.size()) return QColor();
    return colors_[static_cast<std::size_t>(index)];
  }

  // Documents use few distinct character states; building a format for each run would
  // cost more than reading the text. States that come out as equal formats share one, so
  // that comparing them is cheap.
  QTextCharFormat FormatFor(const CharState& chr) {
    for (const auto& [state, format] : formatCache_) {
      if (state == chr) return format;
    }
    QTextCharFormat format = CharFormat(chr);
    for (const auto& entry : formatCache_) {
      if (entry.second == format) {
        format = entry.second;
        break;
      }
    }
    if (formatCache_.size() < kFormatCacheSize) formatCache_.emplace_back(chr, format);
    return format;
  }

  // Most paragraphs repeat the formatting of one before them.
  QTextBlockFormat BlockFormatFor(const ParaState& para) {
    for (const auto& [state, format] : blockFormatCache_) {
      if (state == para) return format;
    }
    QTextBlockFormat format = BlockFormat(para);
    if (blockFormatCache_.size() < kFormatCacheSize) blockFormatCache_.emplace_back(para, format);
    return format;
  }

  QTextCharFormat CharFormat(const CharState& chr) const {
    QTextCharFormat f;
    const FontEntry* font = FontOf(chr);
    if (font && !font->symbol && !font->name.isEmpty()) f.setFontFamilies({font->name});
    f.setFontPointSize(chr.halfPoints / 2.0);
    // Only what differs from plain text: fewer properties make each insertion cheaper.
    if (chr.bold) f.setFontWeight(QFont::Bold);
    if (chr.italic) f.setFontItalic(true);
    if (chr.underline) f.setFontUnderline(true);
    if (chr.strike) f.setFontStrikeOut(true);
    if (const QColor color = ColorAt(chr.color); color.isValid()) f.setForeground(color);
    if (const QColor back = ColorAt(chr.highlight); back.isValid()) f.setBackground(back);
    return f;
  }

  QTextBlockFormat BlockFormat(const ParaState& para) const {
    const double k = options_.pixelsPerTwip;
    // A first line may hang out to the page edge but not beyond it.
    const int first = std::max(para.firstTwips, -para.leftTwips);
    QTextBlockFormat f;
    switch (para.align) {
      case Align::Left:
        f.setAlignment(Qt::AlignLeft);
        break;
      case Align::Center:
        f.setAlignment(Qt::AlignHCenter);
        break;
      case Align::Right:
        f.setAlignment(Qt::AlignRight);
        break;
      case Align::Justify:
        f.setAlignment(Qt::AlignJustify);
        break;
    }
    f.setLeftMargin(para.leftTwips * k);
    f.setRightMargin(para.rightTwips * k);
    f.setTextIndent(first * k);
    f.setTopMargin(para.beforeTwips * k);
    f.setBottomMargin(para.afterTwips * k);
    // A hanging first line (a bullet or a number) tabs to where the other lines begin.
    if (first < 0) f.setTabPositions({QTextOption::Tab(-first * k, QTextOption::LeftTab)});
    return f;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  QTextCursor cursor_;
  RtfReadOptions options_;

  std::vector<GroupState> stack_;
  std::size_t overflowDepth_ = 0;
  bool finished_ = false;
  int fallbackLeft_ = 0;

  std::unordered_map<int, FontEntry> fonts_;
  int defaultFont_ = 0;
  std::optional<int> pendingFont_;
  QString pendingFontName_;
  bool pendingFontSymbol_ = false;

  std::vector<QColor> colors_;
  QColor pendingColor_ = QColor(0, 0, 0);
  bool pendingColorSet_ = false;

  bool hasSymbolFont_ = false;

  // The first runCount_ are the runs of the paragraph being read; the others keep their
  // storage for the paragraphs to come, so that a run costs no allocation.
  std::vector<TextRun> runs_;
  std::size_t runCount_ = 0;
  qsizetype paragraphChars_ = 0;  // in the runs of the paragraph being read
  int paragraphLineEnds_ = 0;     // line separators in them
  bool continuing_ = false;       // the paragraph being read continues one broken off
  std::vector<std::pair<CharState, QTextCharFormat>> formatCache_;
  std::vector<std::pair<ParaState, QTextBlockFormat>> blockFormatCache_;
  std::optional<QTextCharFormat> lastCharFormat_;  // of the last text put in the document
  std::optional<char16_t> highSurrogate_;
  bool emittedParagraph_ = false;
  std::size_t linesAndRuns_ = 0;  // paragraphs, line ends and runs put in the document
  bool done_ = false;
  ParaState currentPara_;
};

}  // namespace detail

bool IsRichText(std::string_view bytes) { return bytes.starts_with("{\\rtf"); }

void ReadRtf(std::string_view bytes, QTextDocument& doc, const RtfReadOptions& options) {
  RtfReading reading(std::string(bytes), doc, options);
  reading.Continue(std::numeric_limits<std::size_t>::max());
}

RtfReading::RtfReading(std::string bytes, QTextDocument& doc, const RtfReadOptions& options)
    : bytes_(std::move(bytes)), doc_(doc), undo_(doc.isUndoRedoEnabled()) {
  doc.setUndoRedoEnabled(false);
  doc.clear();
  parser_ = std::make_unique<detail::RtfParser>(bytes_, doc, options);
}

RtfReading::~RtfReading() = default;

bool RtfReading::Continue(std::size_t work) {
  if (finished_) return true;
  finished_ = parser_->Read(work);
  if (finished_) doc_.setUndoRedoEnabled(undo_);
  return finished_;
}

}  // namespace corv::help
