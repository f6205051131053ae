#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "help/TopicReading.h"

class QTextDocument;

namespace corv::help {

namespace detail {
class RtfParser;
}

// Whether the bytes are a rich-text document, decided as the rich-text view decides it:
// the text begins with "{\rtf". Anything else is shown as plain text.
bool IsRichText(std::string_view bytes);

struct RtfReadOptions {
  // Document pixels per twip for indents and spacing: 1/15 at 96 dots per inch.
  double pixelsPerTwip = 1.0 / 15.0;
};

// Replaces the content of `doc` with the text and formatting of the rich-text `bytes`.
// The reader understands groups and their character state; bold, italic, underline and
// strike; the font table with \f and \fs; the colour table with \cf, \highlight and \cb;
// paragraphs, line breaks and tabs; alignment, indents and spacing; \'hh in Windows-1252;
// \uN with its \ucN fallback. Destinations it does not show (the style sheet, document
// information, pictures, field instructions, ignorable {\*...} groups) are skipped.
// Any input ends in bounded time with whatever text could be read: braces that do not
// balance, unknown or truncated control words and huge numbers are taken in their stride. A
// paragraph longer than the bounds of ParagraphBreak.h goes in as several.
void ReadRtf(std::string_view bytes, QTextDocument& doc, const RtfReadOptions& options = {});

// The same reading a part at a time (see TopicReading).
class RtfReading final : public TopicReading {
 public:
  RtfReading(std::string bytes, QTextDocument& doc, const RtfReadOptions& options = {});
  ~RtfReading() override;
  RtfReading(const RtfReading&) = delete;
  RtfReading& operator=(const RtfReading&) = delete;

  bool Continue(std::size_t work) override;

 private:
  std::string bytes_;
  QTextDocument& doc_;
  bool undo_;
  std::unique_ptr<detail::RtfParser> parser_;
  bool finished_ = false;
};

}  // namespace corv::help
