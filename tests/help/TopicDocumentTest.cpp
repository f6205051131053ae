/*
 * Checks the delivered topic files by running each one through the RTF reader and examining the
 * plain text that results. NodesWithFiles picks the topics that name a file, and the parameterised
 * suite runs once for each of them. A further test uses the same list to pin the number of files,
 * so a dropped entry cannot silently shrink the suite.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string>

#include "help/HelpTopics.h"
#include "help/RtfReader.h"

namespace corv::help {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TopicNode; failures then show the file name.
void PrintTo(const TopicNode& node, std::ostream* os) { *os << node.file; }

namespace {

// The topic documents as delivered beside the program.
class TopicDocuments : public ::testing::TestWithParam<TopicNode> {
 protected:
  static QString PathOf(const TopicNode& node) {
    return QStringLiteral(CORVELLANTH_HELP_DIR "/") +
           QString::fromUtf8(node.file.data(), static_cast<qsizetype>(node.file.size()));
  }
};

TEST_P(TopicDocuments, AreRichTextThatReadsCleanly) {
  QFile file(PathOf(GetParam()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const QByteArray bytes = file.readAll();
  // The view borrows the buffer of `bytes`, which must outlive the parsing below.
  const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  ASSERT_TRUE(IsRichText(content));

  QTextDocument doc;
  ReadRtf(content, doc);
  const QString text = doc.toPlainText();
  EXPECT_GT(text.size(), 300);
  // Leftovers of control words or braces would mean the document's own syntax is broken.
  EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1Char('{'))) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1Char('}'))) << text.toStdString();
  // U+FFFD is the Unicode replacement character, the usual mark of bytes that could not be
  // decoded.
  EXPECT_FALSE(text.contains(QChar(0xFFFD))) << text.toStdString();
  // The program runs on Linux: no Windows paths or programs.
  EXPECT_FALSE(text.contains(QStringLiteral("C:"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral(".exe"), Qt::CaseInsensitive));

  // It opens with a bold heading.
  const QTextFragment first = doc.begin().begin().fragment();
  EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
}

std::vector<TopicNode> NodesWithFiles() {
  std::vector<TopicNode> nodes;
  for (const TopicNode& node : TopicNodes()) {
    if (!node.file.empty()) nodes.push_back(node);
  }
  return nodes;
}

INSTANTIATE_TEST_SUITE_P(Delivered, TopicDocuments, ::testing::ValuesIn(NodesWithFiles()),
                         [](const auto& info) {
                           // GoogleTest allows no dots or dashes in these names, so "a-b.rtf"
                           // becomes "abrtf". Names must also stay unique, so two files may not
                           // differ in punctuation alone.
                           std::string name;
                           for (char c : info.param.file) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST(TopicDocuments, ThereAreThirteenBesideTheProgram) {
  EXPECT_EQ(NodesWithFiles().size(), 13u);
  EXPECT_TRUE(QFileInfo(QStringLiteral(CORVELLANTH_HELP_DIR "/Help")).isExecutable());
}

}  // namespace
}  // namespace corv::help
