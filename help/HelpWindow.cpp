#include "help/HelpWindow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "help/HelpLayout.h"
#include "help/HelpTopics.h"
#include "help/RtfReader.h"
#include "help/TopicReading.h"

namespace corv::help {

namespace {

constexpr const char* kCaption = "Corvellanth3  HELP";
constexpr const char* kHeading = "HELP TOPICS";
constexpr double kHeadingPoints = 14.25;
constexpr double kTwipsPerInch = 1440.0;

// A topic is read a part of this much work (TopicReading) at a time: the first fills the view's
// first pages at once, a long topic reads the rest while the window stays free for the user.
constexpr std::size_t kPartWork = 32 * 1024;

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The whole file, or nothing when it does not exist, cannot be read or is not an ordinary file:
// a fifo would keep the window waiting in its opening and a device may never end. Opening for
// reading never creates a file, and without blocking it never waits for a fifo's writer.
std::optional<QByteArray> ReadWholeFile(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}

// The desktop's own style for everything but the tree's branches, which get the dotted
// lines and boxed expand marks of the classic style: the current styles draw no lines.
class TreeLineStyle : public QProxyStyle {
 public:
  TreeLineStyle() : lines_(QStyleFactory::create(QStringLiteral("Windows"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_IndicatorBranch && lines_) {
      lines_->drawPrimitive(element, option, painter, widget);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  std::unique_ptr<QStyle> lines_;
};

// The topic tree. A node that the keyboard makes current, or Return or Space on the current
// node, shows its topic as a click does: the highlighted node and the shown topic never differ.
class TopicTree : public QTreeWidget {
 public:
  TopicTree(QWidget* parent, std::function<void(QTreeWidgetItem*)> choose)
      : QTreeWidget(parent), choose_(std::move(choose)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* now = currentItem();
    if (now && (now != before || IsChoosingKey(event->key()))) choose_(now);
  }

 private:
  static bool IsChoosingKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  }

  std::function<void(QTreeWidgetItem*)> choose_;
};

}  // namespace

HelpWindow::HelpWindow(QString topicFolder, QWidget* parent)
    : QWidget(parent), topicFolder_(std::move(topicFolder)) {
  setWindowTitle(QString::fromLatin1(kCaption));
  CreateControls();
  readingTimer_ = new QTimer(this);
  readingTimer_->setSingleShot(true);
  readingTimer_->setInterval(0);
  connect(readingTimer_, &QTimer::timeout, this, [this] { ReadNextPart(); });
  Form_Load();
}

HelpWindow::~HelpWindow() { StopReading(); }

void HelpWindow::CreateControls() {
  resize(Pixels(kDesignClientWidth), Pixels(kDesignClientHeight));

  treeView1_ = new TopicTree(this, [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });
  treeView1_->setGeometry(Pixels(kTreeView1Rect.left), Pixels(kTreeView1Rect.top),
                          Pixels(kTreeView1Rect.width), Pixels(kTreeView1Rect.height));
  treeView1_->setHeaderHidden(true);
  treeView1_->setColumnCount(1);
  treeView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A topic wider than the tree scrolls sideways instead of being cut short.
  treeView1_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  treeView1_->header()->setStretchLastSection(false);
  connect(treeView1_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });

  richTextBox1_ = new QTextEdit(this);
  richTextBox1_->setGeometry(Pixels(kRichTextBox1Rect.left), Pixels(kRichTextBox1Rect.top),
                             Pixels(kRichTextBox1Rect.width), Pixels(kRichTextBox1Rect.height));
  richTextBox1_->setReadOnly(true);
  richTextBox1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  label1_ = new QLabel(QString::fromLatin1(kHeading), this);
  label1_->setGeometry(Pixels(kLabel1Rect.left), Pixels(kLabel1Rect.top), Pixels(kLabel1Rect.width),
                       Pixels(kLabel1Rect.height));
  label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont heading(QStringLiteral("Verdana"));
  heading.setPointSizeF(kHeadingPoints);
  heading.setBold(true);
  label1_->setFont(heading);

  setTabOrder(treeView1_, richTextBox1_);
}

void HelpWindow::Form_Load() {
  // Lines join the nodes, the root nodes included. The style that draws them is created
  // after the tree so that it outlives it among this window's children.
  treeView1_->setRootIsDecorated(true);
  auto* lines = new TreeLineStyle;
  lines->setParent(this);
  treeView1_->setStyle(lines);
  AddTopicNodes();
  SetOuterWidth(kOuterWidthAtLoad);
}

void HelpWindow::AddTopicNodes() {
  QHash<QString, QTreeWidgetItem*> byKey;
  for (const TopicNode& node : TopicNodes()) {
    auto* item = new QTreeWidgetItem(QStringList{FromView(node.text)});
    if (node.parentKey.empty()) {
      treeView1_->addTopLevelItem(item);
    } else {
      byKey.value(FromView(node.parentKey))->addChild(item);
    }
    byKey.insert(FromView(node.key), item);
  }
}

void HelpWindow::SetOuterWidth(int twips) {
  const int frameWidth = frameGeometry().width() - width();
  resize(Pixels(twips) - frameWidth, height());
}

void HelpWindow::Form_Resize() {
  const QRect outer = frameGeometry();
  const ResizeLayout layout = LayoutForOuterSize(Twips(outer.width()), Twips(outer.height()));
  richTextBox1_->resize(Pixels(layout.viewWidth), Pixels(layout.viewHeight));
  treeView1_->resize(Pixels(kTreeView1Rect.width), Pixels(layout.treeHeight));
}

void HelpWindow::TreeView1_NodeClick(QTreeWidgetItem* node) {
  StopReading();
  const QByteArray text = node->text(0).toUtf8();
  const std::optional<std::string_view> file =
      TopicFileFor(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (!file) {
    ShowPlainText(FromView(kSelectSubMenu));
    return;
  }
  ShowTopicFile(topicFolder_ + QLatin1Char('/') + FromView(*file));
}

void HelpWindow::ShowTopicFile(const QString& path) {
  const std::optional<QByteArray> bytes = ReadWholeFile(path);
  if (!bytes) {
    ShowPlainText(QString());
    return;
  }
  // The view shows the topic's document from its first part on and lays out each part as it
  // comes in, so that no part keeps the window long.
  QTextDocument* document = NewDocument();
  ShowDocument(document);
  reading_ = ReadTopic(bytes->toStdString(), *document,
                       RtfReadOptions{.pixelsPerTwip = DotsPerInch() / kTwipsPerInch});
  ReadNextPart();
}

void HelpWindow::ReadNextPart() {
  if (!reading_) return;
  if (reading_->Continue(kPartWork)) {
    reading_.reset();
  } else {
    readingTimer_->start();
  }
}

void HelpWindow::StopReading() {
  if (readingTimer_) readingTimer_->stop();
  reading_.reset();
}

// Each topic gets a document of its own, which the window lets go once another replaces it:
// far quicker than emptying a long one, and nothing of its formatting stays behind.
QTextDocument* HelpWindow::NewDocument() {
  auto* document = new QTextDocument(this);
  document->setDefaultFont(richTextBox1_->document()->defaultFont());
  return document;
}

void HelpWindow::ShowDocument(QTextDocument* document) {
  QTextDocument* previous = std::exchange(shownDocument_, document);
  richTextBox1_->setDocument(document);
  richTextBox1_->verticalScrollBar()->setValue(0);
  delete previous;
}

void HelpWindow::ShowPlainText(const QString& text) {
  QTextDocument* document = NewDocument();
  document->setPlainText(text);
  ShowDocument(document);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placement_ != Placement::NotYet) return;
  placement_ = Placement::UntilExposed;
  windowHandle()->installEventFilter(this);
  PlaceOnScreen();
}

// A window manager frames the window when it first comes on the screen, and only then is the
// frame's size known: the window is placed when first shown, with the frame it has then, and
// once more when it is first on the screen; then it is left to the user.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose &&
      placement_ == Placement::UntilExposed) {
    placement_ = Placement::Done;
    windowHandle()->removeEventFilter(this);
    PlaceOnScreen();
  }
  return QWidget::eventFilter(watched, event);
}

// The load's outer width, its frame included, and the design height inside the frame, centred
// on the screen.
void HelpWindow::PlaceOnScreen() {
  const QMargins frame = windowHandle()->frameMargins();
  const int outerWidth = Pixels(kOuterWidthAtLoad);
  const QSize client(outerWidth - frame.left() - frame.right(), height());
  const QSize outer = client.grownBy(frame);
  const QRect area = screen()->availableGeometry();
  const QPoint corner(area.left() + (area.width() - outer.width()) / 2,
                      area.top() + (area.height() - outer.height()) / 2);
  setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), client));
}

double HelpWindow::DotsPerInch() const { return logicalDpiX(); }

int HelpWindow::Pixels(int twips) const { return TwipsToPixels(twips, DotsPerInch()); }

int HelpWindow::Twips(int pixels) const { return PixelsToTwips(pixels, DotsPerInch()); }

}  // namespace corv::help
