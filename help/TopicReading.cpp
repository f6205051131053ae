#include "help/TopicReading.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string_view>
#include <utility>

#include "help/ParagraphBreak.h"
#include "help/RtfReader.h"
#include "help/Windows1252.h"

namespace corv::help {

namespace {

// Plain text as the view shows it: each line end ("\r\n", "\r" or "\n") ends a line, every other
// byte is a character in Windows-1252, in the document's default format. Plain text has no
// formatting of paragraphs, so the lines go into paragraphs as full as the bounds allow, broken
// where a line ends: they show as they would one to a paragraph, and a long text of short lines
// costs the document far fewer paragraphs to keep, lay out and let go.
class PlainTextReading final : public TopicReading {
 public:
  PlainTextReading(std::string bytes, QTextDocument& doc)
      : bytes_(std::move(bytes)), doc_(doc), undo_(doc.isUndoRedoEnabled()) {
    doc.setUndoRedoEnabled(false);
    doc.clear();
    cursor_ = QTextCursor(&doc);
  }

  bool Continue(std::size_t work) override {
    if (done_) return true;
    const std::size_t goal = WorkGoal(Work(), work);
    cursor_.beginEditBlock();
    while (pos_ < bytes_.size() && Work() < goal) ReadLine();
    if (pos_ == bytes_.size()) {
      cursor_.insertText(line_);
      done_ = true;
    }
    cursor_.endEditBlock();
    if (done_) doc_.setUndoRedoEnabled(undo_);
    return done_;
  }

 private:
  // A line end, or as much of a line as the paragraph has room for. A full paragraph is broken
  // only once more comes: one that just fills it stays whole, and a line end that comes then is
  // the break.
  void ReadLine() {
    const std::string_view rest = std::string_view(bytes_).substr(pos_);
    const bool full = line_.size() >= kMaxParagraphChars;
    if (rest.front() == '\r' || rest.front() == '\n') {
      pos_ += rest.starts_with("\r\n") ? 2 : 1;
      ++linesAndRuns_;
      if (full || lineEnds_ + 1 >= kMaxParagraphLines) {
        BreakParagraph({line_.size(), line_.size()});
      } else {
        line_ += QChar::LineSeparator;
        ++lineEnds_;
      }
      return;
    }
    if (full) BreakParagraph(FindParagraphBreak(line_));
    const std::string_view room =
        rest.substr(0, static_cast<std::size_t>(kMaxParagraphChars - line_.size()));
    const std::size_t text = std::min(room.find_first_of("\r\n"), room.size());
    line_ += DecodeWindows1252(rest.substr(0, text));
    pos_ += text;
  }

  void BreakParagraph(const ParagraphBreak& at) {
    cursor_.insertText(line_.first(at.end));
    cursor_.insertBlock();
    linesAndRuns_ += 2;
    line_.remove(0, at.resume);
    lineEnds_ = static_cast<int>(line_.count(QChar::LineSeparator));
  }

  std::size_t Work() const { return pos_ + linesAndRuns_ * kWorkPerLineOrRun; }

  std::string bytes_;
  QTextDocument& doc_;
  bool undo_;
  QTextCursor cursor_;
  std::size_t pos_ = 0;
  std::size_t linesAndRuns_ = 0;  // put in the document
  QString line_;                  // the paragraph being read
  int lineEnds_ = 0;              // line separators in it
  bool done_ = false;
};

}  // namespace

std::unique_ptr<TopicReading> ReadTopic(std::string bytes, QTextDocument& doc,
                                        const RtfReadOptions& options) {
  if (IsRichText(bytes)) return std::make_unique<RtfReading>(std::move(bytes), doc, options);
  return std::make_unique<PlainTextReading>(std::move(bytes), doc);
}

}  // namespace corv::help
