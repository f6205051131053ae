#pragma once

#include <QStringView>
#include <cstddef>

namespace corv::help {

// Qt lays out each paragraph whole, in a time that grows faster than its length and its number
// of format changes: one paragraph of 100 kB takes seconds, 5 MB longer than anyone waits. And
// paragraphs of thousands of lines each make its layout of the whole document break down long
// before the document is as tall as it copes with otherwise (at about 600 000 lines instead of
// 1.5 million). A topic's paragraph that grows beyond these bounds goes into the document as
// several.
inline constexpr qsizetype kMaxParagraphChars = 4000;
inline constexpr std::size_t kMaxParagraphRuns = 256;
inline constexpr int kMaxParagraphLines = 256;  // its line separators and one

// A break in a paragraph: the piece before it ends at `end`, the text after it starts at
// `resume` (one further where the break takes the place of a line separator).
struct ParagraphBreak {
  qsizetype end;
  qsizetype resume;
};

// Where to break a paragraph that begins with `text` and must not grow beyond it: where a line
// ends anyway, at a line separator in its second half; else after its last space there, which
// a line's end never shows; else at its end, between two characters, never inside a
// surrogate pair. The piece before the break is never empty.
ParagraphBreak FindParagraphBreak(QStringView text);

}  // namespace corv::help
