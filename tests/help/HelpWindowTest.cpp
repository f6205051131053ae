/*
 * Drives a real help window over a temporary folder, by mouse, keyboard and resizing, and looks at
 * what its tree and text view then show. Each test starts with a new window and an empty folder,
 * writes the topic files it needs, and clicks a node, at which the window reads the node's file
 * from that folder. Long topics go on being read after the click returns, so their tests let the
 * event loop run before they look at the whole.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "help/HelpLayout.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "help/ParagraphBreak.h"

namespace corv::help {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  // The window is built on the folder's path while the folder is still empty, so a topic file has
  // to be found at the click and not when the window is created.
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    window_ = std::make_unique<HelpWindow>(folder_.path());
  }

  // Truncates, so that writing a topic a second time replaces it. An ASSERT in a helper leaves
  // only the helper: the test that called it runs on with the failure recorded.
  void WriteTopic(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // Searches every level by the exact text and gives null both for no match and for several, so a
  // node's text must be unique in the whole tree to be used here.
  QTreeWidgetItem* Node(const QString& text) const {
    const QList<QTreeWidgetItem*> found =
        tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 ? found.front() : nullptr;
  }

  // Clicks the node as the user does: its parents opened, the mouse on its text.
  void Click(const QString& text) {
    QTreeWidgetItem* node = Node(text);
    ASSERT_NE(node, nullptr) << text.toStdString();
    window_->show();
    // A node below a collapsed parent has no rectangle on the screen, so every ancestor is opened
    // first and the node is then scrolled into the viewport, where the click has to land.
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) p->setExpanded(true);
    tree()->scrollToItem(node);
    const QRect rect = tree()->visualItemRect(node);
    ASSERT_TRUE(rect.isValid());
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }

  QTreeWidget* tree() const { return window_->TreeView1(); }
  QTextEdit* view() const { return window_->RichTextBox1(); }
  std::string ViewText() const { return view()->toPlainText().toStdString(); }

  QTemporaryDir folder_;
  // Declared after the folder, so it is destroyed before it: the window is gone by the time the
  // folder is removed from the disk.
  std::unique_ptr<HelpWindow> window_;
};

// Takes the direct children only, so each level of the tree is compared by a call of its own.
std::vector<std::string> Texts(const QTreeWidgetItem* parent) {
  std::vector<std::string> texts;
  for (int i = 0; i < parent->childCount(); ++i) {
    texts.push_back(parent->child(i)->text(0).toStdString());
  }
  return texts;
}

TEST_F(HelpWindowTest, TreeHoldsTheTopicsInOrderUnderTheirParents) {
  ASSERT_EQ(tree()->topLevelItemCount(), 5);
  // The invisible root is the parent Qt gives the top-level items, which lets the same helper list
  // them.
  EXPECT_EQ(Texts(tree()->invisibleRootItem()),
            (std::vector<std::string>{"Add/Remove", "Program Features", "Trouble Shooting",
                                      "Brenquill", "Restore Factory Settings"}));
  EXPECT_EQ(Texts(Node("Add/Remove")), (std::vector<std::string>{"Install", "Uninstall"}));
  EXPECT_EQ(Texts(Node("Program Features")),
            (std::vector<std::string>{"Moving Objects", "Control Box"}));
  EXPECT_EQ(
      Texts(Node("Control Box")),
      (std::vector<std::string>{"Accessing the Control Panel", "Water Tab", "Fish Tab",
                                "Scenery Tab", "Settings Tab", "Artifacts Tab", "Plants Tab"}));
  EXPECT_EQ(Texts(Node("Install")), std::vector<std::string>{});
  EXPECT_EQ(tree()->topLevelItem(4)->childCount(), 0);
}

TEST_F(HelpWindowTest, StartsCollapsedWithNothingSelectedAndAnEmptyView) {
  window_->show();
  EXPECT_TRUE(tree()->selectedItems().isEmpty());
  // The iterator also visits nodes hidden below collapsed parents, so nested nodes such as
  // "Control Box" are checked as well.
  for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
    EXPECT_FALSE((*it)->isExpanded()) << (*it)->text(0).toStdString();
  }
  EXPECT_TRUE(view()->document()->isEmpty());
  EXPECT_TRUE(view()->isReadOnly());
}

TEST_F(HelpWindowTest, CaptionHeadingAndTabOrder) {
  EXPECT_EQ(window_->windowTitle().toStdString(), "Corvellanth3  HELP");
  EXPECT_EQ(window_->Label1()->text().toStdString(), "HELP TOPICS");
  EXPECT_TRUE(window_->Label1()->font().bold());
  EXPECT_DOUBLE_EQ(window_->Label1()->font().pointSizeF(), 14.25);
  EXPECT_EQ(window_->Label1()->font().family().toStdString(), "Verdana");
  EXPECT_TRUE(window_->Label1()->alignment() & Qt::AlignHCenter);
  EXPECT_TRUE(tree()->rootIsDecorated());
}

TEST_F(HelpWindowTest, TheTreeComesFirstInTheTabOrderAndThenTheView) {
  window_->show();
  // Focus belongs to the active window, so the window is activated and waited for before the focus
  // widget is asked for; without that there might be none.
  QApplication::setActiveWindow(window_.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  EXPECT_EQ(QApplication::focusWidget(), tree());
  QTest::keyClick(tree(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), view());
}

// Shown, and framed as the platform frames it, the window's outer width is the load's, its
// height the design's, and it stands in the middle of the screen.
TEST_F(HelpWindowTest, ShownTheOuterWidthIsTheLoadsAndTheWindowIsCentred) {
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  // Without a frame the outer and the inner size would be equal, and the test could not tell
  // whether the frame was taken into account.
  ASSERT_FALSE(window_->windowHandle()->frameMargins().isNull()) << "the platform draws no frame";
  const double dpi = window_->logicalDpiX();
  const QRect outer = window_->frameGeometry();
  EXPECT_EQ(outer.width(), TwipsToPixels(kOuterWidthAtLoad, dpi));
  EXPECT_EQ(window_->height(), TwipsToPixels(kDesignClientHeight, dpi));
  const QRect area = window_->screen()->availableGeometry();
  // One pixel of tolerance, because the centre of a rectangle with an even side is rounded to a
  // whole pixel.
  EXPECT_NEAR(outer.center().x(), area.center().x(), 1);
  EXPECT_NEAR(outer.center().y(), area.center().y(), 1);
}

// Only the first showing places the window: later the user's size and place stay.
TEST_F(HelpWindowTest, ShownAgainTheWindowKeepsItsSizeAndPlace) {
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  // The geometry is read back after it is set, so the comparison is with what the window really
  // took on, not with the numbers asked for.
  window_->setGeometry(QRect(QPoint(20, 30), QSize(600, 300)));
  const QRect placed = window_->geometry();
  window_->hide();
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  EXPECT_EQ(window_->geometry(), placed);
}

TEST_F(HelpWindowTest, LoadSetsTheOuterWidthAndKeepsTheDesignHeight) {
  // The window is not shown in this test, so these are the sizes and places that its construction
  // alone leaves.
  const double dpi = window_->logicalDpiX();
  EXPECT_EQ(window_->frameGeometry().width(), TwipsToPixels(kOuterWidthAtLoad, dpi));
  EXPECT_EQ(window_->height(), TwipsToPixels(kDesignClientHeight, dpi));
  EXPECT_EQ(tree()->pos(), QPoint(TwipsToPixels(kTreeView1Rect.left, dpi),
                                  TwipsToPixels(kTreeView1Rect.top, dpi)));
  EXPECT_EQ(view()->pos(), QPoint(TwipsToPixels(kRichTextBox1Rect.left, dpi),
                                  TwipsToPixels(kRichTextBox1Rect.top, dpi)));
}

// Every node with a topic file shows that file, formatted.
TEST_F(HelpWindowTest, EachTopicNodeLoadsItsFile) {
  // Each file holds its own name in bold and then " body", so the text in the view tells which
  // file was read, and the bold first fragment tells that it was read as rich text and not shown
  // as source. All files are written before the first click, so a node that opened another's file
  // would show the wrong name.
  for (const TopicNode& node : TopicNodes()) {
    if (node.file.empty()) continue;
    const QString file = QString::fromUtf8(node.file.data(), node.file.size());
    WriteTopic(file, "{\\rtf1{\\b " + file.toUtf8() + "} body}");
  }
  for (const TopicNode& node : TopicNodes()) {
    if (node.file.empty()) continue;
    const QString text = QString::fromUtf8(node.text.data(), node.text.size());
    Click(text);
    EXPECT_EQ(ViewText(), std::string(node.file) + " body") << node.text;
    const QTextFragment first = view()->document()->begin().begin().fragment();
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold) << node.text;
  }
}

// A node made current by the keyboard, or Return or Space on the current node, shows its topic
// as a click does; keys that leave the current node as it is show nothing new.
struct KeyCase {
  const char* name;
  const char* current;  // the node made current beforehand, by no key or click
  Qt::Key key;
  const char* chosen;  // the current node afterwards
  std::string view;    // what the view shows afterwards
};

class HelpWindowKeys : public HelpWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(HelpWindowKeys, ShowTheCurrentNodesTopic) {
  for (const TopicNode& node : TopicNodes()) {
    if (!node.file.empty()) {
      const QString file = QString::fromUtf8(node.file.data(), node.file.size());
      WriteTopic(file, "{\\rtf1 " + file.toUtf8() + "}");
    }
  }
  // A click on Brenquill puts a known text into the view. Making another node current from code
  // must leave that text alone, which the second ASSERT checks, so a change seen afterwards comes
  // from the key. A case that expects "Brenquill.rtf" therefore expects that the key showed
  // nothing new.
  Click("Brenquill");
  ASSERT_EQ(ViewText(), "Brenquill.rtf");
  tree()->setCurrentItem(Node(GetParam().current));
  ASSERT_EQ(ViewText(), "Brenquill.rtf");
  QTest::keyClick(tree(), GetParam().key);
  ASSERT_NE(tree()->currentItem(), nullptr);
  EXPECT_EQ(tree()->currentItem()->text(0).toStdString(), GetParam().chosen);
  EXPECT_EQ(ViewText(), GetParam().view);
}

// The nodes are still collapsed when the key arrives, so Down from "Add/Remove" goes to "Program
// Features" and not to its child "Install". Right on a collapsed node opens it and leaves the
// current node where it was. The names become parts of test names, so they must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, HelpWindowKeys,
    ::testing::Values(
        KeyCase{"Down", "Add/Remove", Qt::Key_Down, "Program Features", "Select a Sub-Menu"},
        KeyCase{"Up", "Brenquill", Qt::Key_Up, "Trouble Shooting", "trouble.rtf"},
        KeyCase{"Home", "Brenquill", Qt::Key_Home, "Add/Remove", "Select a Sub-Menu"},
        KeyCase{"End", "Add/Remove", Qt::Key_End, "Restore Factory Settings", "factory.rtf"},
        KeyCase{"FirstLetterOfANode", "Add/Remove", Qt::Key_T, "Trouble Shooting", "trouble.rtf"},
        KeyCase{"Return", "Trouble Shooting", Qt::Key_Return, "Trouble Shooting", "trouble.rtf"},
        KeyCase{"Space", "Restore Factory Settings", Qt::Key_Space, "Restore Factory Settings",
                "factory.rtf"},
        KeyCase{"RightOpensANodeAndShowsNothingNew", "Program Features", Qt::Key_Right,
                "Program Features", "Brenquill.rtf"}),
    [](const auto& info) { return std::string(info.param.name); });

// The node is already the current one at the second click, so the click itself has to cause the
// reading, not a change of the current node.
TEST_F(HelpWindowTest, ClickingAgainReadsTheFileAfresh) {
  WriteTopic("Install.rtf", "{\\rtf1 first}");
  Click("Install");
  EXPECT_EQ(ViewText(), "first");
  WriteTopic("Install.rtf", "{\\rtf1 second}");
  Click("Install");
  EXPECT_EQ(ViewText(), "second");
}

TEST_F(HelpWindowTest, NodesWithoutAFileAskForASubMenu) {
  // The topic shown before each of these nodes is bold, so a character format left over from it
  // would show up in the message.
  WriteTopic("Install.rtf", "{\\rtf1 \\b something}");
  for (const char* text : {"Add/Remove", "Program Features", "Control Box"}) {
    Click("Install");
    Click(text);
    EXPECT_EQ(ViewText(), "Select a Sub-Menu") << text;
    EXPECT_NE(view()->document()->begin().begin().fragment().charFormat().fontWeight(),
              QFont::Bold);
  }
}

// A topic is shown first, so that an empty view proves the old text was taken away. The folder's
// listing, hidden entries included, is compared to show that opening the missing file did not
// bring one into being.
TEST_F(HelpWindowTest, AMissingFileEmptiesTheViewAndCreatesNothing) {
  WriteTopic("Brenquill.rtf", "{\\rtf1 makers}");
  Click("Brenquill");
  ASSERT_EQ(ViewText(), "makers");
  const QStringList before = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden);
  Click("Install");
  EXPECT_EQ(ViewText(), "");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
  EXPECT_FALSE(QFile::exists(folder_.filePath("Install.rtf")));
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(HelpWindowTest, AnUnreadableFileEmptiesTheView) {
  WriteTopic("Brenquill.rtf", "{\\rtf1 makers}");
  Click("Brenquill");
  // A directory under the topic's name exists but cannot be read as a file, whatever rights the
  // user running the test has.
  ASSERT_TRUE(QDir(folder_.path()).mkdir("Install.rtf"));
  Click("Install");
  EXPECT_EQ(ViewText(), "");
}

// A topic file that is not an ordinary file is a topic that cannot be read: the click neither
// waits for it nor reads it.
struct OddFileCase {
  const char* name;
  bool (*make)(const QString& path);
  // Tells the writer thread whether it has anything to do; for the links it ends at once.
  bool fifo;
};

class HelpWindowOddFiles : public HelpWindowTest,
                           public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(HelpWindowOddFiles, ShowAnEmptyView) {
  WriteTopic("Brenquill.rtf", "{\\rtf1 makers}");
  Click("Brenquill");
  const QString path = folder_.filePath("Install.rtf");
  ASSERT_TRUE(GetParam().make(path));
  // Should the click wait for a writer of the fifo, one comes after a second with a topic.
  std::thread writer([&] {
    if (!GetParam().fifo) return;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Opened without blocking, so that when nobody is reading the fifo the open fails and the
    // thread ends, instead of waiting for a reader and holding up the join below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) return;
    (void)!::write(fd, "{\\rtf1 fifo}", 11);
    ::close(fd);
  });
  QElapsedTimer clock;
  clock.start();
  Click("Install");
  const qint64 waited = clock.elapsed();
  // Joined before anything is checked, since destroying a thread that is still joinable ends the
  // program. A failed ASSERT inside Click returns only from Click, so this line is reached then
  // too. A click that waited for the writer would take about a second, twice the limit checked
  // next.
  writer.join();
  EXPECT_LT(waited, 500);
  EXPECT_EQ(ViewText(), "");
}

// A fifo makes a plain open wait for a writer, and the link to /dev/zero leads to a file without
// an end. /dev/null reads as empty at once, so that case shows only that the view ends up empty.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpWindowOddFiles,
    ::testing::Values(
        OddFileCase{"Fifo",
                    [](const QString& path) {
                      return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                    },
                    true},
        OddFileCase{"LinkToDevZero",
                    [](const QString& path) { return QFile::link("/dev/zero", path); }, false},
        OddFileCase{"LinkToDevNull",
                    [](const QString& path) { return QFile::link("/dev/null", path); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpWindowTest, TheFileNameIsTakenInTheTablesLetterCase) {
  // On a file system that tells letter cases apart this is another file than "Install.rtf", so the
  // topic counts as missing.
  WriteTopic("install.rtf", "{\\rtf1 wrong case}");
  Click("Install");
  EXPECT_EQ(ViewText(), "");
}

TEST_F(HelpWindowTest, PlainTextShowsAsPlainTextInWindows1252) {
  // The text does not begin with the rich text group, so its braces and control word are shown as
  // they stand. The literal is split after \x80 because a hexadecimal escape would take the digit
  // 5 in as well.
  WriteTopic("trouble.rtf",
             "Not {\\b rich} text:\ncaf\xe9 \x80"
             "5");
  Click("Trouble Shooting");
  EXPECT_EQ(ViewText(), "Not {\\b rich} text:\ncaf\u00e9 \u20ac5");
  EXPECT_NE(view()->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST_F(HelpWindowTest, ANewTopicStartsAtItsTop) {
  QByteArray longDoc = "{\\rtf1 ";
  for (int i = 0; i < 400; ++i) longDoc += "line\\par ";
  // Both topics are equally long, so a scroll position kept from the first would still be possible
  // in the second; with a short second topic the bar would fall back to 0 by itself.
  WriteTopic("Fish.rtf", longDoc + "}");
  WriteTopic("water.rtf", longDoc + "}");
  Click("Fish Tab");
  view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->maximum());
  ASSERT_GT(view()->verticalScrollBar()->value(), 0);
  Click("Water Tab");
  EXPECT_EQ(view()->verticalScrollBar()->value(), 0);
}

// A topic of `paragraphs` numbered paragraphs, "Paragraph 0" first.
QByteArray NumberedTopic(int paragraphs) {
  // Each paragraph ends in \par, and the last \par adds no empty paragraph, so the document read
  // has exactly `paragraphs` blocks.
  QByteArray topic = "{\\rtf1 ";
  for (int i = 0; i < paragraphs; ++i) topic += "Paragraph " + QByteArray::number(i) + "\\par ";
  return topic + "}";
}

// Lets the window work until `done` holds, for at most five seconds.
template <typename Done>
bool ProcessEventsUntil(Done done) {
  // Each wait runs the event loop, which is where the rest of a long topic gets read. The
  // condition is asked once more at the end, so the result is true as well if the last wait
  // brought it about.
  for (int i = 0; i < 5000 && !done(); ++i) QTest::qWait(1);
  return done();
}

// A long topic shows its beginning at once and then, read a part at a time while the window
// goes on answering, the whole of it, scrolled where the reader had scrolled the beginning.
TEST_F(HelpWindowTest, ALongTopicShowsItsBeginningAtOnceAndThenTheWhole) {
  WriteTopic("Fish.rtf", NumberedTopic(3000));
  Click("Fish Tab");
  const QTextDocument* beginning = view()->document();
  EXPECT_EQ(beginning->begin().text().toStdString(), "Paragraph 0");
  EXPECT_LT(beginning->blockCount(), 3000);
  // The bar limits the value to its current range, which covers just the beginning of the topic so
  // far, so the position reached is read back and must only be above 0.
  view()->verticalScrollBar()->setValue(40);
  const int scrolled = view()->verticalScrollBar()->value();
  ASSERT_GT(scrolled, 0);

  // The view is asked for its document anew each time, so the check also holds if the whole topic
  // arrives in another document object.
  ASSERT_TRUE(ProcessEventsUntil([&] { return view()->document()->blockCount() == 3000; }));
  EXPECT_EQ(view()->document()->begin().text().toStdString(), "Paragraph 0");
  EXPECT_EQ(view()->document()->lastBlock().text().toStdString(), "Paragraph 2999");
  EXPECT_EQ(view()->verticalScrollBar()->value(), scrolled);
}

// The text of the view's paragraphs, one after the other.
std::string JoinedParagraphs(const QTextDocument& doc) {
  std::string text;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) text += b.text().toStdString();
  return text;
}

// A topic of one long line, rich or plain, shows whole, in paragraphs short enough for the view
// to lay out at once.
TEST_F(HelpWindowTest, ALongLineShowsWholeInShortParagraphs) {
  // 19 characters 5000 times are 95000, which needs at least 24 paragraphs of 4000 characters.
  const QByteArray line = QByteArray("word and more text ").repeated(5000);
  WriteTopic("Fish.rtf", "{\\rtf1 " + line + "}");
  WriteTopic("water.rtf", line);
  for (const char* node : {"Fish Tab", "Water Tab"}) {
    Click(node);
    // The joined text equals the line only if no break has added or swallowed a character, the
    // spaces at the breaks included.
    ASSERT_TRUE(ProcessEventsUntil([&] {
      return JoinedParagraphs(*view()->document()) == line.toStdString();
    })) << node;
    EXPECT_EQ(JoinedParagraphs(*view()->document()), line.toStdString()) << node;
    EXPECT_GT(view()->document()->blockCount(), 1) << node;
    for (QTextBlock b = view()->document()->begin(); b.isValid(); b = b.next()) {
      EXPECT_LE(b.text().size(), kMaxParagraphChars) << node;
    }
  }
}

TEST_F(HelpWindowTest, AClickWhileALongTopicIsReadShowsTheTopicClicked) {
  WriteTopic("Fish.rtf", NumberedTopic(3000));
  WriteTopic("water.rtf", "{\\rtf1 Water\\par}");
  Click("Fish Tab");
  Click("Water Tab");
  // Time enough for what is left of the abandoned topic to arrive, if its reading had not been
  // given up; the view must still show the topic clicked last.
  QTest::qWait(200);
  EXPECT_EQ(ViewText(), "Water");
  Click("Fish Tab");
  // No file was written for this node, so the long reading is cut off by a missing topic first and
  // then by a node that has no file at all.
  Click("Restore Factory Settings");
  Click("Add/Remove");
  QTest::qWait(200);
  EXPECT_EQ(ViewText(), "Select a Sub-Menu");
}

// Resizing, in pixels that are whole twips at the offscreen screen's 96 dots per inch.
class HelpWindowResize : public HelpWindowTest {
 protected:
  // At 96 dots per inch a pixel is exactly 15 twips, so the tests below can divide by 15. A failed
  // ASSERT here keeps the test's body from running.
  void SetUp() override {
    HelpWindowTest::SetUp();
    ASSERT_EQ(window_->logicalDpiX(), 96);
    window_->show();
  }
  // QWidget::resize sets the size without the frame, while the layout goes by the outer size, so
  // the frame's share is taken off first.
  void ResizeOuter(int width, int height) {
    const QSize frame = window_->frameGeometry().size() - window_->size();
    window_->resize(width - frame.width(), height - frame.height());
  }
};

TEST_F(HelpWindowResize, WiderWidensOnlyTheView) {
  const QSize outer = window_->frameGeometry().size();
  const QSize viewBefore = view()->size();
  const QSize treeBefore = tree()->size();
  // 1000 / 15 is cut to 66 pixels, and the same expression is used in the expectation, so the lost
  // fraction does not matter.
  ResizeOuter(outer.width() + 1000 / 15, outer.height());
  EXPECT_EQ(view()->width(), viewBefore.width() + 1000 / 15);
  EXPECT_EQ(view()->height(), viewBefore.height());
  EXPECT_EQ(tree()->size(), treeBefore);
}

TEST_F(HelpWindowResize, TallerGrowsTheViewAndTheTree) {
  const QSize outer = window_->frameGeometry().size();
  const QSize viewBefore = view()->size();
  const QSize treeBefore = tree()->size();
  ResizeOuter(outer.width(), outer.height() + 1500 / 15);
  EXPECT_EQ(view()->height(), viewBefore.height() + 100);
  EXPECT_EQ(tree()->height(), treeBefore.height() + 100);
  EXPECT_EQ(view()->width(), viewBefore.width());
  EXPECT_EQ(tree()->width(), treeBefore.width());
}

TEST_F(HelpWindowResize, FollowsTheFormulasOfTheOuterSize) {
  // At 15 twips a pixel, 6850 twips are 456.67 pixels and 6550 are 436.67, so both heights are
  // rounded up; the tree's width of 177 does not depend on the window.
  ResizeOuter(900, 500);
  // 13500 x 7500 twips: the view 10500 x 6850, the tree 6550 high.
  EXPECT_EQ(view()->size(), QSize(700, 457));
  EXPECT_EQ(tree()->size(), QSize(177, 437));
}

TEST_F(HelpWindowResize, ATinyWindowClampsEverySizeAtZero) {
  // Each size would be negative: 2250 - 3000 for the view's width, 600 - 650 for its height and
  // 600 - 950 for the tree's. The tree's width and place are not clamped, as they do not follow
  // the window.
  ResizeOuter(150, 40);  // 2250 x 600 twips
  EXPECT_EQ(view()->size(), QSize(0, 0));
  EXPECT_EQ(tree()->height(), 0);
  EXPECT_EQ(tree()->width(), 2655 / 15);
  EXPECT_EQ(tree()->pos(), QPoint(5, 26));
}

}  // namespace
}  // namespace corv::help
