#pragma once

#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>
#include <utility>
#include <vector>

#include "controlbox/Controls.h"
#include "controlbox/Values.h"

namespace corv::controlbox {

// A rectangle of the table in the toolkit's pixels (15 twips each; the toolkit scales them on
// screens of another density).
QRect Pixels(const Twips& rect);

QColor ToColour(Rgb colour);

// The tab control `SSTab1`: one row of tabs over a frame; every page covers the whole control,
// so a page's controls are placed relative to the tab control, with the tab row inside it.
class TabControl final : public QWidget {
 public:
  explicit TabControl(QWidget* parent);

  QWidget* AddPage(const QString& caption);
  QTabBar* Tabs() const { return tabs_; }
  int Count() const { return static_cast<int>(pages_.size()); }
  QWidget* Page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
  int Current() const { return tabs_->currentIndex(); }
  void SetCurrent(int index) { tabs_->setCurrentIndex(index); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPage(int index);

  QTabBar* tabs_;
  std::vector<QWidget*> pages_;
};

// A scroll bar with the ends the table gives it: Min may lie at the left or top end although
// it is the larger number. Values in and out are the bar's own; the toolkit sees positions.
class BarWidget final : public QScrollBar {
 public:
  BarWidget(const Control& bar, QWidget* parent);
  int Value() const { return BarValue(bar_, value()); }
  void SetValue(int value) { setValue(BarPosition(bar_, value)); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Control& bar_;
};

// A frame: a border whose top runs through the middle of its caption, the caption over it.
class FrameWidget final : public QWidget {
 public:
  FrameWidget(const QString& caption, QWidget* parent);
  const QString& Caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

// A filled rectangle with an optional border drawn inside it.
class ShapeWidget final : public QWidget {
 public:
  ShapeWidget(QColor fill, int border, QColor borderColour, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  int border_;
  QColor borderColour_;
};

// A thin line along the long side of its rectangle.
class LineWidget final : public QWidget {
 public:
  explicit LineWidget(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A picture box: holds a picture, may draw a single-line border, and places what it contains
// relative to the area inside that border.
class PictureBox final : public QWidget {
 public:
  PictureBox(int border, QWidget* parent);
  const QImage& Picture() const { return picture_; }
  void SetPicture(QImage picture) { picture_ = std::move(picture); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int border_;
  QImage picture_;
};

// An image control that stretches its picture to its own size, smoothly.
class ImageWidget final : public QWidget {
 public:
  explicit ImageWidget(QWidget* parent);
  void SetPicture(QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage scaled_;
};

// The caption broken into lines at blanks wherever it would be wider than `width` pixels, as
// the captions of narrow check boxes and option buttons wrap.
QString WrappedCaption(const QString& caption, const QFont& font, int width);

}  // namespace corv::controlbox
