#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "help/HelpWindow.h"
#include "help/RtfReader.h"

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
    node_ = window_->TreeView1()
                ->findItems(QStringLiteral("Fish Tab"), Qt::MatchExactly | Qt::MatchRecursive)
                .value(0);
  }
  bool Ready() const { return written_ && node_ && window_->RichTextBox1()->isVisible(); }
  void Click() { window_->TreeView1_NodeClick(node_); }
  QTextEdit& View() { return *window_->RichTextBox1(); }

 private:
  QTemporaryDir folder_;
  bool written_ = false;
  std::unique_ptr<corv::help::HelpWindow> window_;
  QTreeWidgetItem* node_ = nullptr;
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
