#include "controlbox/Widgets.h"

#include <qdrawutil.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace corv::controlbox {

namespace {

int ToPixels(int twips) { return twips / kTwipsPerPixel; }

// A tab row of a fixed height, whatever the style would choose, so that the pages' controls
// keep their places below it.
class TabRow final : public QTabBar {
 public:
  explicit TabRow(QWidget* parent) : QTabBar(parent) {}

 protected:
  QSize tabSizeHint(int index) const override {
    return {QTabBar::tabSizeHint(index).width(), ToPixels(kTabRowHeight)};
  }
};

}  // namespace

QRect Pixels(const Twips& rect) {
  return {ToPixels(rect.left), ToPixels(rect.top), ToPixels(rect.width), ToPixels(rect.height)};
}

QColor ToColour(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

TabControl::TabControl(QWidget* parent) : QWidget(parent), tabs_(new TabRow(this)) {
  tabs_->setDrawBase(false);
  tabs_->setExpanding(true);
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  setAutoFillBackground(true);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    ShowPage(index);
    update();
  });
}

QWidget* TabControl::AddPage(const QString& caption) {
  auto* page = new QWidget(this);
  page->setGeometry(rect());
  page->hide();
  pages_.push_back(page);
  tabs_->addTab(caption);
  // The pages cover the whole control; the tab row stays above them.
  tabs_->raise();
  ShowPage(tabs_->currentIndex());
  return page;
}

void TabControl::ShowPage(int index) {
  for (int i = 0; i < Count(); ++i) Page(i)->setVisible(i == index);
}

void TabControl::resizeEvent(QResizeEvent*) {
  tabs_->setGeometry(0, 0, width(), ToPixels(kTabRowHeight));
  for (QWidget* page : pages_) page->setGeometry(rect());
}

void TabControl::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
  const int top = tabs_->height() - overlap;
  frame.rect = QRect(0, top, width(), height() - top);
  frame.shape = QTabBar::RoundedNorth;
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  frame.tabBarSize = tabs_->size();
  frame.tabBarRect = tabs_->geometry();
  frame.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos());
  painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

// Ctrl+Tab and Ctrl+Page Down go to the next page, with Shift or Page Up to the one before,
// as in the toolkit's own tabbed dialogs.
void TabControl::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  int step = 0;
  if (control && event->key() == Qt::Key_Tab) step = 1;
  if (control && event->key() == Qt::Key_Backtab) step = -1;
  if (control && event->key() == Qt::Key_PageDown) step = 1;
  if (control && event->key() == Qt::Key_PageUp) step = -1;
  if (step == 0 || Count() == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  SetCurrent((Current() + step + Count()) % Count());
}

BarWidget::BarWidget(const Control& bar, QWidget* parent)
    : QScrollBar(bar.kind == Kind::kHScrollBar ? Qt::Horizontal : Qt::Vertical, parent), bar_(bar) {
  setRange(std::min(bar.min, bar.max), std::max(bar.min, bar.max));
  setSingleStep(bar.smallChange);
  setPageStep(bar.largeChange);
  // The toolkit's scroll bars take no focus and move a vertical thumb against its arrow
  // keys; the dialog's bars are tab stops whose thumb follows the arrows.
  setFocusPolicy(Qt::StrongFocus);
  setInvertedControls(orientation() == Qt::Vertical);
  // A bar without a scroll handler hears of a drag only when the thumb is released.
  setTracking(bar.scrollHandler);
  SetValue(bar.design);
}

// The style draws no focus mark on a scroll bar; a keyboard user still sees where they are.
void BarWidget::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = rect().adjusted(1, 1, -1, -1);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

FrameWidget::FrameWidget(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
  setAccessibleName(caption);
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QRect title(6, 0, caption_.isEmpty() ? 0 : metrics.horizontalAdvance(caption_) + 4,
                    metrics.height());
  // The border leaves a gap for the caption, whatever the page's colour behind it.
  painter.setClipRegion(QRegion(rect()).subtracted(title));
  qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true);
  painter.setClipping(false);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(title, Qt::AlignCenter, caption_);
}

ShapeWidget::ShapeWidget(QColor fill, int border, QColor borderColour, QWidget* parent)
    : QWidget(parent), fill_(fill), border_(border), borderColour_(borderColour) {}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), border_ > 0 ? borderColour_ : fill_);
  if (border_ > 0) painter.fillRect(rect().adjusted(border_, border_, -border_, -border_), fill_);
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Mid));
}

PictureBox::PictureBox(int border, QWidget* parent) : QWidget(parent), border_(border) {}

void PictureBox::paintEvent(QPaintEvent*) {
  if (border_ <= 0) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::Dark), border_));
  painter.drawRect(rect().adjusted(0, 0, -border_, -border_));
}

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {}

void ImageWidget::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  scaled_ = {};
  update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (picture_.isNull() || width() <= 0 || height() <= 0) return;
  const qreal ratio = devicePixelRatioF();
  const QSize target = size() * ratio;
  if (scaled_.size() != target) {
    // Area-averaged scaling: a water picture shrinks to a third of its size without shimmer.
    scaled_ = picture_.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
  }
  QPainter(this).drawImage(QPoint(0, 0), scaled_);
}

QString WrappedCaption(const QString& caption, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  if (metrics.horizontalAdvance(caption) <= width) return caption;
  QString wrapped;
  QString line;
  for (const QString& word : caption.split(QLatin1Char(' '))) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      wrapped += line + QLatin1Char('\n');
      line = word;
    } else {
      line = longer;
    }
  }
  return wrapped + line;
}

}  // namespace corv::controlbox
