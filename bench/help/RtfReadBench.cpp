#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "help/HelpWindow.h"
#include "help/RtfReader.h"
#include "help/TopicReading.h"

namespace {

// A rich-text document of about `bytes` bytes shaped like a long help topic: headings,
// body paragraphs with bold, italic and coloured words, bullets, Windows-1252 escapes
// and Unicode escapes.
std::string MakeDocument(std::size_t bytes) {
  std::string doc =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1"
      "{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}{\\f1\\fmodern Courier New;}"
      "{\\f2\\fcharset2 Symbol;}}"
      "{\\colortbl;\\red0\\green0\\blue128;\\red150\\green60\\blue0;}"
      "{\\info{\\title Benchmark}}\n";
  for (int section = 0; doc.size() < bytes; ++section) {
    doc += "\\pard\\plain\\f0\\fs32\\b\\cf1\\sa200 Section " + std::to_string(section) + "\\par\n";
    for (int p = 0; p < 6; ++p) {
      doc +=
          "\\pard\\plain\\f0\\fs20\\sa140 The {\\b control box} saves every change the "
          "moment you make it, and the {\\i aquarium} reads it at its next start. "
          "Caf\\'e9 cr\\'e8me \\u8364? and {\\f1\\cf2 corvellanth /c} open it.\\par\n";
    }
    for (int b = 0; b < 4; ++b) {
      doc +=
          "\\pard\\plain\\f0\\fs20\\li480\\fi-280\\sa70 {\\f2\\'b7}\\tab A bullet item "
          "with a {\\b bold} key name\\par\n";
    }
  }
  doc += "}";
  return doc;
}

// Building the document costs about the same for each block and each run of one format, so
// these counts tell what a time means.
void CountPieces(benchmark::State& state, const QTextDocument& doc) {
  int fragments = 0;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) ++fragments;
  }
  state.counters["blocks"] = doc.blockCount();
  state.counters["runs"] = fragments;
}

const std::string& Document() {
  static const std::string doc = MakeDocument(1 << 20);
  return doc;
}

// The help window with the document as one of its topics, as a user opens it.
class WindowWithTopic {
 public:
  explicit WindowWithTopic(const std::string& topic) {
    QFile file(folder_.filePath(QStringLiteral("Fish.rtf")));
    written_ = file.open(QIODevice::WriteOnly) &&
               file.write(topic.data(), static_cast<qint64>(topic.size())) ==
                   static_cast<qint64>(topic.size());
    file.close();
    window_ = std::make_unique<corv::help::HelpWindow>(folder_.path());
    window_->show();
    node_ = Node(QStringLiteral("Fish Tab"));
    other_ = Node(QStringLiteral("Control Box"));
  }
  bool Ready() const { return written_ && node_ && other_ && window_->RichTextBox1()->isVisible(); }
  void Click() { window_->TreeView1_NodeClick(node_); }
  // A node without a topic of its own.
  void ClickOther() { window_->TreeView1_NodeClick(other_); }
  QTextEdit& View() { return *window_->RichTextBox1(); }

 private:
  QTreeWidgetItem* Node(const QString& text) const {
    return window_->TreeView1()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  }

  QTemporaryDir folder_;
  bool written_ = false;
  std::unique_ptr<corv::help::HelpWindow> window_;
  QTreeWidgetItem* node_ = nullptr;
  QTreeWidgetItem* other_ = nullptr;
};

// A click on the topic up to the moment the view has painted its first page; the window reads
// the rest of a long topic a part at a time after that.
void BM_ShowTopicFirstPage(benchmark::State& state) {
  WindowWithTopic window(Document());
  if (!window.Ready()) {
    state.SkipWithError("the help window or its topic file could not be made");
    return;
  }
  for (auto _ : state) {
    window.Click();
    window.View().viewport()->repaint();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_ShowTopicFirstPage)->Unit(benchmark::kMillisecond);

// A click on the topic up to the moment the view holds the whole document and has painted it.
void BM_ShowWholeTopic(benchmark::State& state) {
  WindowWithTopic window(Document());
  if (!window.Ready()) {
    state.SkipWithError("the help window or its topic file could not be made");
    return;
  }
  const int wholeBlocks = [] {
    QTextDocument doc;
    corv::help::ReadRtf(Document(), doc);
    return doc.blockCount();
  }();
  for (auto _ : state) {
    window.Click();
    while (window.View().document()->blockCount() < wholeBlocks) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    window.View().viewport()->repaint();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_ShowWholeTopic)->Unit(benchmark::kMillisecond);

// Our own topic documents one after another up to 1 MB: text as the help viewer meets it.
const std::string& TopicsDocument() {
  static const std::string doc = [] {
    std::string body;
    const QDir dir(QStringLiteral(CORVELLANTH_HELP_TOPIC_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files)) {
      QFile file(dir.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QByteArray bytes = file.readAll();
      // Each topic's body without its own opening and closing brace.
      const qsizetype open = bytes.indexOf("\\pard");
      const qsizetype close = bytes.lastIndexOf('}');
      if (open > 0 && close > open) body += bytes.mid(open, close - open).toStdString();
    }
    std::string doc =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Verdana;}{\\f1 Courier New;}}"
        "{\\colortbl;\\red0\\green0\\blue128;\\red0\\green64\\blue160;"
        "\\red70\\green70\\blue70;\\red232\\green238\\blue248;\\red150\\green60\\blue0;}";
    while (!body.empty() && doc.size() < (1u << 20)) doc += body;
    return doc + "}";
  }();
  return doc;
}

// The document alone, with no view: the synthetic one, and our topics repeated.
void BM_ReadIntoDocument(benchmark::State& state, const std::string& (*document)()) {
  QTextDocument doc;
  for (auto _ : state) {
    corv::help::ReadRtf(document(), doc);
    benchmark::DoNotOptimize(doc.characterCount());
  }
  CountPieces(state, doc);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document().size()));
}
BENCHMARK_CAPTURE(BM_ReadIntoDocument, synthetic, Document)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadIntoDocument, topics, TopicsDocument)->Unit(benchmark::kMillisecond);

// Topics of about `bytes` bytes shaped to find the slowest work the window may meet while it
// shows one: a paragraph of words, one word with no space, font changes in one line, short
// lines and tabs in one paragraph, empty paragraphs, a picture to skip, ordinary paragraphs,
// and plain text as one line and as many.
std::string Repeated(std::size_t bytes, std::string head, std::string_view piece,
                     std::string_view tail = "}") {
  while (head.size() < bytes) head += piece;
  return head += tail;
}

std::string WordsTopic(std::size_t n) { return Repeated(n, "{\\rtf1 ", "word and more text "); }
std::string OneWordTopic(std::size_t n) { return Repeated(n, "{\\rtf1 ", "xxxxxxxxxxxx"); }
std::string FontChangesTopic(std::size_t n) {
  return Repeated(n, "{\\rtf1{\\fonttbl{\\f0 Verdana;}{\\f1 Courier;}}", "\\f0 a\\f1 b");
}
std::string ShortLinesTopic(std::size_t n) { return Repeated(n, "{\\rtf1 ", "a line\\line "); }
std::string TabsTopic(std::size_t n) { return Repeated(n, "{\\rtf1 ", "cell\\tab "); }
std::string EmptyParagraphsTopic(std::size_t n) { return Repeated(n, "{\\rtf1 ", "\\par"); }
std::string PictureTopic(std::size_t n) {
  return Repeated(n, "{\\rtf1 Before{\\pict ", "89504e470d0a1a0a", "}after}");
}
std::string PlainLineTopic(std::size_t n) { return Repeated(n, "", "word and more text ", ""); }
std::string PlainLinesTopic(std::size_t n) { return Repeated(n, "", "a line\n", ""); }
std::string PlainEmptyLinesTopic(std::size_t n) { return std::string(n, '\n'); }

// Counts how long the event loop goes without turning: a timer of no interval fires on every
// pass of the loop, so the longest time between two of its firings is the longest stall.
class StallWatch {
 public:
  // Runs the event loop from `start` until `done` holds or `limitSeconds` have passed; false
  // when the limit came first.
  template <typename Start, typename Done>
  bool Run(Start start, Done done, double limitSeconds) {
    QEventLoop loop;
    QTimer ticks;
    ticks.setInterval(0);
    bool finished = false;
    QElapsedTimer clock;
    qint64 last = 0;
    longest_ = 0;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
      const qint64 now = clock.nsecsElapsed();
      longest_ = std::max(longest_, now - last);
      last = now;
      finished = done();
      if (finished || now > limitSeconds * 1e9) loop.quit();
    });
    QTimer::singleShot(0, &loop, start);
    clock.start();
    ticks.start();
    loop.exec();
    elapsed_ = clock.nsecsElapsed();
    return finished;
  }
  double LongestMs() const { return static_cast<double>(longest_) / 1e6; }
  double ElapsedMs() const { return static_cast<double>(elapsed_) / 1e6; }

 private:
  qint64 longest_ = 0;
  qint64 elapsed_ = 0;
};

// Whether the view holds a document of `characters` characters laid out to its end.
bool ShownWhole(QTextEdit& view, int characters) {
  const QTextDocument& doc = *view.document();
  const QTextLayout* last = doc.lastBlock().layout();
  return doc.characterCount() == characters && last && last->lineCount() > 0;
}

// The longest stalls of the window's event loop from a click on a topic until the view has laid
// it out whole ("show_stall_ms"), while it scrolls to the topic's end ("scroll_stall_ms") and
// when a click on another node replaces it ("leave_stall_ms"); and the time until the topic was
// whole ("whole_ms").
void BM_LongestStallShowingTopic(benchmark::State& state, std::string (*make)(std::size_t)) {
  const std::string topic = make(static_cast<std::size_t>(state.range(0)));
  const int characters = [&] {
    QTextDocument doc;
    corv::help::ReadTopic(topic, doc, {})->Continue(std::numeric_limits<std::size_t>::max());
    return doc.characterCount();
  }();
  WindowWithTopic window(topic);
  if (!window.Ready()) {
    state.SkipWithError("the help window or its topic file could not be made");
    return;
  }
  constexpr double kLimitSeconds = 120;
  // "Select a Sub-Menu" and the end of the document.
  constexpr int kSubMenuLength = 18;
  StallWatch watch;
  for (auto _ : state) {
    if (!watch.Run([&] { window.Click(); }, [&] { return ShownWhole(window.View(), characters); },
                   kLimitSeconds)) {
      state.SkipWithError("the topic was not whole within the time limit");
      return;
    }
    state.counters["whole_ms"] = watch.ElapsedMs();
    state.counters["show_stall_ms"] = watch.LongestMs();
    QScrollBar& scroll = *window.View().verticalScrollBar();
    (void)watch.Run([&] { scroll.setValue(scroll.maximum()); },
                    [&] { return scroll.value() == scroll.maximum(); }, kLimitSeconds);
    state.counters["scroll_stall_ms"] = watch.LongestMs();
    (void)watch.Run([&] { window.ClickOther(); },
                    [&] { return window.View().document()->characterCount() == kSubMenuLength; },
                    kLimitSeconds);
    state.counters["leave_stall_ms"] = watch.LongestMs();
  }
}

// Topics up to 10 MB; those of empty paragraphs and plain text of short or empty lines up to
// 1 MB: 10 MB of them are more than a million lines, taller than Qt's text layout copes with
// (beyond about 21 million pixels it lays the whole document out again on every change, seconds
// each time).
void TopicSizes(benchmark::internal::Benchmark* b, int largest) {
  for (int size = 100 << 10; size <= largest; size *= 10) b->Arg(size);
  b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
void UpTo10MB(benchmark::internal::Benchmark* b) { TopicSizes(b, 10 << 20); }
void UpTo1MB(benchmark::internal::Benchmark* b) { TopicSizes(b, 1 << 20); }
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, words, WordsTopic)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, one_word, OneWordTopic)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, font_changes, FontChangesTopic)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, short_lines, ShortLinesTopic)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, tabs, TabsTopic)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, empty_paragraphs, EmptyParagraphsTopic)
    ->Apply(UpTo1MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, picture, PictureTopic)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, paragraphs, MakeDocument)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, plain_line, PlainLineTopic)->Apply(UpTo10MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, plain_lines, PlainLinesTopic)->Apply(UpTo1MB);
BENCHMARK_CAPTURE(BM_LongestStallShowingTopic, plain_empty_lines, PlainEmptyLinesTopic)
    ->Apply(UpTo1MB);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
