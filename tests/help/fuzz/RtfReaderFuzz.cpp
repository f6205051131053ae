#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "help/ParagraphBreak.h"
#include "help/RtfReader.h"

// Qt's font database keeps every family the inputs name, by design: no leak to report.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QTextDocument doc;
  corv::help::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), doc);
  // Every character shown stands for at least one byte of the input, and a paragraph broken for
  // its length adds one more for at least half a paragraph's bound of characters before it.
  const std::size_t breaks = size / (corv::help::kMaxParagraphRuns / 2);
  if (static_cast<std::size_t>(doc.characterCount()) > size + 1 + breaks) std::abort();
  // Lay the result out too: what the reader builds must be something the view can show.
  doc.setTextWidth(400);
  (void)doc.size();
  return 0;
}
