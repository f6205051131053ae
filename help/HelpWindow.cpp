#include "help/HelpWindow.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "help/HelpLayout.h"
#include "help/HelpTopics.h"
#include "help/RtfReader.h"
#include "help/Windows1252.h"

namespace corv::help {

namespace {

constexpr const char* kCaption = "Corvellanth3  HELP";
constexpr const char* kHeading = "HELP TOPICS";
constexpr double kHeadingPoints = 14.25;
constexpr double kTwipsPerInch = 1440.0;

// A topic's first part fills the view's first pages; a long topic reads the rest a part at a
// time while the window stays free for the user.
constexpr std::size_t kFirstPartParagraphs = 120;
constexpr std::size_t kPartParagraphs = 400;

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The whole file, or nothing when it does not exist or cannot be read. Opening for reading
// never creates a file.
std::optional<QByteArray> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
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

  treeView1_ = new QTreeWidget(this);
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
  const std::string_view content(bytes->constData(), static_cast<std::size_t>(bytes->size()));
  if (!IsRichText(content)) {
    ShowPlainText(DecodeWindows1252(content));
    return;
  }
  // The topic is read into a document of its own and then shown: a document read into the
  // view would be laid out whole at once, where a new one is laid out as it is seen.
  readingDocument_ = new QTextDocument(this);
  readingDocument_->setDefaultFont(richTextBox1_->document()->defaultFont());
  reading_ =
      std::make_unique<RtfReading>(bytes->toStdString(), *readingDocument_,
                                   RtfReadOptions{.pixelsPerTwip = DotsPerInch() / kTwipsPerInch});
  if (reading_->Continue(kFirstPartParagraphs)) {
    FinishReading(0);
    return;
  }
  // Until the whole topic is read the view shows a copy of its beginning.
  ShowDocument(readingDocument_->clone(this));
  richTextBox1_->verticalScrollBar()->setValue(0);
  readingTimer_->start();
}

void HelpWindow::ReadNextPart() {
  if (!reading_) return;
  if (reading_->Continue(kPartParagraphs)) {
    FinishReading(richTextBox1_->verticalScrollBar()->value());
  } else {
    readingTimer_->start();
  }
}

// The whole topic is shown, scrolled as far as `scrolled`: where the reader had scrolled its
// beginning to.
void HelpWindow::FinishReading(int scrolled) {
  reading_.reset();
  QTextDocument* whole = std::exchange(readingDocument_, nullptr);
  ShowDocument(whole);
  richTextBox1_->moveCursor(QTextCursor::Start);
  richTextBox1_->verticalScrollBar()->setValue(scrolled);
}

void HelpWindow::StopReading() {
  if (readingTimer_) readingTimer_->stop();
  reading_.reset();
  delete std::exchange(readingDocument_, nullptr);
}

// The view shows `document` from now on; the topic document it showed before is let go.
void HelpWindow::ShowDocument(QTextDocument* document) {
  QTextDocument* previous = std::exchange(shownDocument_, document);
  richTextBox1_->setDocument(document);
  delete previous;
}

void HelpWindow::ShowPlainText(const QString& text) {
  // Plain text takes none of the formatting the previous topic left at the cursor.
  richTextBox1_->clear();
  richTextBox1_->setCurrentCharFormat(QTextCharFormat());
  richTextBox1_->setPlainText(text);
  richTextBox1_->verticalScrollBar()->setValue(0);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!centred_) {
    centred_ = true;
    CentreOnScreen();
  }
}

void HelpWindow::CentreOnScreen() {
  const QRect area = screen()->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(area.left() + (area.width() - outer.width()) / 2,
       area.top() + (area.height() - outer.height()) / 2);
}

double HelpWindow::DotsPerInch() const { return logicalDpiX(); }

int HelpWindow::Pixels(int twips) const { return TwipsToPixels(twips, DotsPerInch()); }

int HelpWindow::Twips(int pixels) const { return PixelsToTwips(pixels, DotsPerInch()); }

}  // namespace corv::help
