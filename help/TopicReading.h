#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>

class QTextDocument;

namespace corv::help {

struct RtfReadOptions;

// A topic read into a document a part at a time, so that a long one is read between other
// work. The document is emptied at the start and takes each part as it is read; it must outlive
// the reading. Undo stays off in the document until the reading has finished. No paragraph
// grows beyond the bounds of ParagraphBreak.h: a longer one goes in as several.
class TopicReading {
 public:
  virtual ~TopicReading() = default;

  // Reads on for about `work` more work, or to the topic's end; true once the whole topic is in.
  // Work is counted in bytes of the topic read, and each line, paragraph or run of one format
  // put in the document counts kWorkPerLineOrRun more.
  virtual bool Continue(std::size_t work) = 0;
};

// Laying out a line, a paragraph or a run of one format costs the view about as much as this
// many characters of text.
inline constexpr std::size_t kWorkPerLineOrRun = 16;

// Where a part of `work` more ends for a reading that has done `done`.
inline std::size_t WorkGoal(std::size_t done, std::size_t work) {
  return work > std::numeric_limits<std::size_t>::max() - done
             ? std::numeric_limits<std::size_t>::max()
             : done + work;
}

// The reading of a topic file's bytes: a rich-text document formatted, anything else as plain
// text in Windows-1252.
std::unique_ptr<TopicReading> ReadTopic(std::string bytes, QTextDocument& doc,
                                        const RtfReadOptions& options);

}  // namespace corv::help
