#include "RtfChecks.h"

#include <QTextDocument>
#include <cstddef>

#include "help/ParagraphBreak.h"
#include "help/RtfReader.h"

namespace corv::fuzz {

std::string RtfProblem(std::string_view data) {
  QTextDocument doc;
  help::ReadRtf(data, doc);
  // A paragraph is broken at the earliest once it holds kMaxParagraphRuns runs of a character
  // each; a break adds at most one character and puts at least half of them before it.
  const std::size_t breaks = data.size() / (help::kMaxParagraphRuns / 2);
  if (static_cast<std::size_t>(doc.characterCount()) > data.size() + 1 + breaks)
    return "the document shows more characters than the topic has bytes";
  // What the reader builds must be something the view can lay out.
  doc.setTextWidth(400);
  (void)doc.size();
  return {};
}

}  // namespace corv::fuzz
