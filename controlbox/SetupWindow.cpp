/*
 * Turns the table of controls into a window of Qt widgets and serves as the SetupControls that the
 * setup logic works on. Build creates, places and binds one widget per table row and records it in
 * widgets_ under the row's address, by which later calls find it. User actions go from a widget's
 * signal through the connections of Bind to Click or Change of logic_, and come back as calls such
 * as SetText or Move on this window. Load needs the finished widgets, so it comes after
 * construction.
 */
#include "controlbox/SetupWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextDocument>
#include <limits>

#include "controlbox/Pictures.h"
#include "controlbox/Widgets.h"
#include "platform/PathResolver.h"

namespace corv::controlbox {

namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// MS Sans Serif and Small Fonts are faces this system lacks. Fontconfig's stand-in for them is
// a much wider face that overflows the controls; the face Arial resolves to (its metric twin
// where Arial itself is missing) is the nearest in size.
void StandInForMissingFaces() {
  // The static makes this run once per process, at the first window. It asks the font database, so
  // the application object must already exist.
  static const bool done = [] {
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    for (const QString& face : {QStringLiteral("MS Sans Serif"), QStringLiteral("Small Fonts")}) {
      if (!QFontDatabase::hasFamily(face)) QFont::insertSubstitution(face, arial);
    }
    return true;
  }();
  (void)done;
}

QFont MakeFont(const Font& font) {
  QFont made(ToQString(font.face));
  // The table holds sizes as whole hundredths, so 825 gives 8.25 points; the floating-point setter
  // keeps the fraction.
  made.setPointSizeF(font.hundredthsOfPoint / 100.0);
  made.setBold(font.bold);
  return made;
}

Qt::Alignment ToAlignment(Align align) {
  switch (align) {
    case Align::kCentre:
      return Qt::AlignHCenter;
    case Align::kRight:
      return Qt::AlignRight;
    case Align::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

// The text of the table with the line ends a text box shows.
QString WithLineFeeds(std::string_view text) {
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Return in the text field of an editable list would choose the item of that name; in the
// dialog typing into the field never chooses anything.
class ReturnSwallower final : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Returning true ends the key press here, before the field sees it. Other events pass on
  // unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

QComboBox* NewComboBox(const Control& control, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  if (control.kind == Kind::kDropDownCombo) {
    combo->setEditable(true);
    // Without these two calls Qt could add typed text to the list or complete it to an item's
    // name.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // The combo box is the filter's parent and deletes it.
    combo->lineEdit()->installEventFilter(new ReturnSwallower(combo));
  }
  for (std::string_view item : control.items) combo->addItem(ToQString(item));
  // This follows the filling because Qt selects the first item added to an empty list. The
  // editable kind then shows its caption, and the other kind goes back to having nothing selected.
  if (control.kind == Kind::kDropDownCombo) {
    combo->setEditText(ToQString(control.caption));
  } else {
    combo->setCurrentIndex(-1);
  }
  return combo;
}

// Check boxes and option buttons wrap a caption that is wider than the room beside their mark.
QString ButtonCaption(const Control& control, const QFont& font, const QWidget& button) {
  // The caption gets what the mark and its gap leave over: a 120-pixel control with a 13-pixel
  // mark and a 6-pixel gap wraps at 101. The sizes come from the widget's own style, so the widget
  // must exist before its caption is worked out.
  const QStyle& style = *button.style();
  const bool option = control.kind == Kind::kOptionButton;
  const int mark = style.pixelMetric(
      option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
  const int spacing = style.pixelMetric(
      option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
      &button);
  return WrappedCaption(ToQString(control.caption), font,
                        Pixels(control.rect).width() - mark - spacing);
}

void SetTextColours(QWidget& widget, const Control& control) {
  QPalette palette = widget.palette();
  const QColor text = ToColour(CaptionColour(control));
  // Qt draws labels with WindowText and the contents of entry fields with Text, so both roles get
  // the colour. Base is the ground of entry fields.
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  if (control.back) palette.setColor(QPalette::Base, ToColour(*control.back));
  widget.setPalette(palette);
}

void FillBackground(QWidget& widget, Rgb colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ToColour(colour));
  widget.setPalette(palette);
  // A plain child widget shows its parent through unless it is told to fill itself, so the palette
  // colour alone would not appear.
  widget.setAutoFillBackground(true);
}

}  // namespace

SetupWindow::SetupWindow(const SetupServices& services, QWidget* parent)
    : QWidget(parent), installPath_(services.installPath), logic_(services, *this) {
  StandInForMissingFaces();
  setObjectName(QStringLiteral("setup"));
  setWindowTitle(ToQString(kCaption));
  const std::string icon = installPath_ + std::string(kIconPicture);
  setWindowIcon(QIcon(ToQString(platform::ResolvePath(icon).value_or(icon))));
  setFont(MakeFont(Font{}));
  resize(Pixels(kClientArea).size());
  Build();
}

// The widgets go before the logic their changes reach, so that nothing a widget does while it
// is destroyed can reach a handler that is gone.
SetupWindow::~SetupWindow() {
  // Deleting the tab control takes its pages and their widgets with it. The pointers in widgets_
  // are left dangling for those, so nothing may look up a control of the pages after this.
  delete tabs_;
  delete Widget("Picture1");
}

void SetupWindow::Build() {
  tabs_ = new TabControl(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->setGeometry(Pixels(kTabControl));
  tabs_->Tabs()->setFont(MakeFont(kTabFont));
  // ParentOf uses a control's page value as an index into pages_, so Pages() must list the pages
  // in the order of the Page values.
  for (const PageDef& page : Pages()) pages_.push_back(tabs_->AddPage(ToQString(page.caption)));
  // Creation order is the keyboard's Tab order: the table lists each page in reading order.
  for (const Control& control : Controls()) {
    // A control inside a container finds its parent in widgets_, so the table must list a
    // container before what it holds.
    QWidget* widget = Create(control, ParentOf(control));
    widget->setObjectName(QString::fromStdString(DisplayName(control)));
    widget->setFont(MakeFont(control.font));
    if (!control.tooltip.empty()) widget->setToolTip(ToQString(control.tooltip));
    SetTextColours(*widget, control);
    // Text boxes take their ground from the Base colour set just above, and a shape is given its
    // colours when it is created.
    if (control.back && control.kind != Kind::kTextBox && control.kind != Kind::kShape) {
      FillBackground(*widget, *control.back);
    }
    // The key is the row's address and not its name, so lookups work only with rows of the table
    // itself, never with a copy of one.
    widgets_[&control] = widget;
    Place(control, widget);
    // Binding comes after creation has set the starting texts and check marks, so those do not
    // reach the logic and write to the store.
    Bind(control, widget);
    if (!control.shown) widget->hide();
  }
  tabs_->SetCurrent(0);
}

// Bind and the accessors below cast a widget by its control's kind without a check, so the class
// created for a kind must agree with the casts made there.
QWidget* SetupWindow::Create(const Control& control, QWidget* parent) {
  const QString caption = ToQString(control.caption);
  switch (control.kind) {
    case Kind::kFrame:
      return new FrameWidget(caption, parent);
    case Kind::kLabel: {
      auto* label = new QLabel(caption, parent);
      // A label one line high keeps its blanks on that line instead of breaking at them.
      const int lines =
          Pixels(control.rect).height() / QFontMetrics(MakeFont(control.font)).height();
      // Whole lines of the font that fit the height are counted: 39 pixels at 13 a line make 3 and
      // wrap, while 25 pixels make 1 and do not.
      label->setWordWrap(lines > 1);
      label->setAlignment(ToAlignment(control.align) | Qt::AlignTop);
      return label;
    }
    case Kind::kShape:
      return new ShapeWidget(ToColour(control.back.value_or(kWhite)), control.border,
                             ToColour(control.borderColour.value_or(kBlack)), parent);
    case Kind::kLine:
      return new LineWidget(parent);
    case Kind::kThumbnail: {
      auto* picture = new QLabel(parent);
      // A picture that cannot be read gives an empty pixmap, so the label stays blank and the
      // dialog still opens.
      const std::string path = installPath_ + std::string(control.picture);
      picture->setPixmap(
          Thumbnail(ReadPicture(path), Pixels(control.rect).size(), devicePixelRatioF()));
      return picture;
    }
    case Kind::kPictureBox:
      return new PictureBox(control.border, parent);
    case Kind::kImage:
      return new ImageWidget(parent);
    case Kind::kButton: {
      // A caption wider than its button goes on two lines, as a tall button has room for.
      auto* button = new QPushButton(parent);
      // The style's margin is taken off on both sides: with a margin of 6, a button 100 pixels
      // wide leaves 88 for the caption.
      const int padding =
          2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
      button->setText(
          WrappedCaption(caption, MakeFont(control.font), Pixels(control.rect).width() - padding));
      button->setAutoDefault(false);
      return button;
    }
    case Kind::kMultiLineText: {
      auto* text = new QPlainTextEdit(WithLineFeeds(control.caption), parent);
      // Tab moves to the next control; by default the editor would insert a tab character.
      text->setTabChangesFocus(true);
      text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      text->document()->setDocumentMargin(1);
      return text;
    }
    case Kind::kEchoBox:
    case Kind::kTextBox: {
      auto* edit = new QLineEdit(parent);
      edit->setAlignment(ToAlignment(control.align));
      edit->setTextMargins(0, 0, 0, 0);
      // Its own limit of 32767 characters would cut a longer stored text as it loads, and the
      // box's writer would store what is left.
      edit->setMaxLength(std::numeric_limits<int>::max());
      return edit;
    }
    case Kind::kCheckBox: {
      auto* box = new QCheckBox(parent);
      box->setText(ButtonCaption(control, MakeFont(control.font), *box));
      box->setChecked(control.design == 1);
      return box;
    }
    case Kind::kOptionButton: {
      auto* option = new QRadioButton(parent);
      option->setText(ButtonCaption(control, MakeFont(control.font), *option));
      option->setChecked(control.design == 1);
      return option;
    }
    case Kind::kHScrollBar:
    case Kind::kVScrollBar:
      return new BarWidget(control, parent);
    case Kind::kDropDownCombo:
    case Kind::kDropDownList:
      return NewComboBox(control, parent);
  }
  return new QWidget(parent);
}

QWidget* SetupWindow::ParentOf(const Control& control) const {
  if (!control.container.empty()) return Widget(control.container);
  // The window's own page value is dealt with before the last line uses the page as an index. The
  // cast is needed because a child's parent must not be const in this const method.
  if (control.page == Page::kWindow) return const_cast<SetupWindow*>(this);
  return pages_[static_cast<std::size_t>(control.page)];
}

// A picture box places what it holds inside its border; a frame from its outer corner.
QPoint SetupWindow::ClientOrigin(const Control& control) const {
  if (control.container.empty()) return {};
  const Control* container = FindControl(control.container);
  return container->kind == Kind::kPictureBox ? QPoint(container->border, container->border)
                                              : QPoint();
}

// Runs after Create, because a thumbnail's final size is known only from its pixmap.
void SetupWindow::Place(const Control& control, QWidget* widget) {
  QRect rect = Pixels(control.rect).translated(ClientOrigin(control));
  if (control.kind == Kind::kThumbnail) {
    // A thumbnail's box sizes itself to its picture, centred where the table puts it.
    const QSize picture = static_cast<QLabel*>(widget)->pixmap().deviceIndependentSize().toSize();
    rect = QRect(rect.topLeft() + QPoint((rect.width() - picture.width()) / 2,
                                         (rect.height() - picture.height()) / 2),
                 picture);
  }
  widget->setGeometry(rect);
}

// Connects a widget to the logic so that it keeps the rules of SetupControls: the signals used for
// check boxes, bars and text boxes also come when code changes the value, while the one for
// editable lists comes only from the user. The lambdas keep the row's address, so the table must
// outlive the window. Echo boxes are line edits too but get no connection, so filling one stores
// nothing.
void SetupWindow::Bind(const Control& control, QWidget* widget) {
  Setup* logic = &logic_;
  const Control* row = &control;
  switch (control.kind) {
    case Kind::kCheckBox:
      connect(static_cast<QCheckBox*>(widget), &QCheckBox::toggled, this,
              [logic, row] { logic->Click(*row); });
      break;
    case Kind::kOptionButton:
      connect(static_cast<QRadioButton*>(widget), &QRadioButton::toggled, this,
              [logic, row](bool selected) {
                // The button that loses the selection also emits toggled; only the newly selected
                // one may write the setting.
                if (selected) logic->Click(*row);
              });
      break;
    case Kind::kHScrollBar:
    case Kind::kVScrollBar:
      connect(static_cast<BarWidget*>(widget), &QScrollBar::valueChanged, this,
              [logic, row] { logic->Change(*row); });
      break;
    case Kind::kTextBox:
      connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this,
              [logic, row] { logic->Change(*row); });
      break;
    case Kind::kDropDownCombo:
      // Only an item chosen from the list runs the handler, never typing into the field.
      connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
              [logic, row] { logic->Click(*row); });
      break;
    case Kind::kDropDownList:
      connect(static_cast<QComboBox*>(widget), &QComboBox::currentIndexChanged, this,
              [logic, row](int index) {
                // An index of -1 means that nothing is selected, so there is no item to store.
                if (index >= 0) logic->Click(*row);
              });
      break;
    case Kind::kButton:
      connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, this,
              [logic, row] { logic->Click(*row); });
      break;
    default:
      break;
  }
}

// The window's blue shows only as the margin round the tab control. It is painted rather than
// set in the palette, which every control would inherit.
void SetupWindow::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), ToColour(kBlue)); }

// To be called once, before the window is shown; a message box may already open during this step.
void SetupWindow::Load() { logic_.Form_Load(); }

void SetupWindow::ShowCentred() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // There may be no screen, and the window then opens at its default place. The available area
  // leaves out panels and docks.
  if (screen) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
  show();
}

QWidget* SetupWindow::Widget(std::string_view name, int index) const {
  const Control* control = FindControl(name, index);
  // Gives null for a name that is not in the table. The accessors below do not test for it, so
  // they need rows for which Build made a widget.
  return control ? Widget(*control) : nullptr;
}

QWidget* SetupWindow::Widget(const Control& control) const {
  const auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

int SetupWindow::State(const Control& box) const {
  return static_cast<QCheckBox*>(Widget(box))->isChecked() ? 1 : 0;
}

void SetupWindow::SetState(const Control& box, int state) {
  // A state other than 1 clears the box, so only 0 and 1 come back from State.
  static_cast<QCheckBox*>(Widget(box))->setChecked(state == 1);
}

void SetupWindow::Select(const Control& option) {
  // Radio buttons with the same parent exclude each other, so the one selected before is cleared
  // by Qt. Groups that are to be independent need separate parents.
  static_cast<QRadioButton*>(Widget(option))->setChecked(true);
}

int SetupWindow::Value(const Control& bar) const {
  return static_cast<BarWidget*>(Widget(bar))->Value();
}

void SetupWindow::SetValue(const Control& bar, int value) {
  static_cast<BarWidget*>(Widget(bar))->SetValue(value);
}

std::string SetupWindow::Text(const Control& control) const {
  QWidget* widget = Widget(control);
  // A control that is none of these three widgets gives an empty text.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText().toStdString();
  if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) return text->toPlainText().toStdString();
  return {};
}

void SetupWindow::SetText(const Control& control, std::string_view text) {
  QWidget* widget = Widget(control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // Qt emits textChanged only when the text differs, so an equal text does not reach the logic.
    edit->setText(ToQString(text));
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // An editable list only shows the text; the font list selects the item of that name.
    if (combo->isEditable()) {
      combo->setEditText(ToQString(text));
    } else {
      // If no item has this name, the selection stays as it was.
      combo->setCurrentText(ToQString(text));
    }
  }
}

void SetupWindow::ClearList(const Control& list) {
  auto* combo = static_cast<QComboBox*>(Widget(list));
  // Clearing would otherwise report a changed index to the logic.
  const QSignalBlocker quiet(combo);
  // Qt empties the text field together with the items, so the text is saved here and put back
  // afterwards.
  const QString text = combo->currentText();
  combo->clear();
  if (combo->isEditable()) combo->setEditText(text);
}

void SetupWindow::AddItems(const Control& list, const std::vector<std::string>& items) {
  auto* combo = static_cast<QComboBox*>(Widget(list));
  const QSignalBlocker quiet(combo);
  const QString text = combo->currentText();
  // Read before the filling, because Qt selects the first item added to an empty list; after
  // ClearList this is -1, and nothing is selected again.
  const int index = combo->currentIndex();
  QStringList names;
  names.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) names.push_back(QString::fromStdString(item));
  combo->addItems(names);
  // Filling a list neither selects an item nor changes what the text field shows.
  combo->setCurrentIndex(index);
  // The text goes back last, since setting the index of an editable list replaces the text with
  // that item's.
  if (combo->isEditable()) combo->setEditText(text);
}

int SetupWindow::ListCount(const Control& list) const {
  return static_cast<QComboBox*>(Widget(list))->count();
}

int SetupWindow::ListIndex(const Control& list) const {
  return static_cast<QComboBox*>(Widget(list))->currentIndex();
}

void SetupWindow::SetListIndex(const Control& list, int index) {
  static_cast<QComboBox*>(Widget(list))->setCurrentIndex(index);
}

void SetupWindow::SetEnabled(const Control& control, bool enabled) {
  Widget(control)->setEnabled(enabled);
}

void SetupWindow::SetVisible(const Control& control, bool visible) {
  Widget(control)->setVisible(visible);
}

void SetupWindow::Move(const Control& control, const Twips& rect) {
  // Adds the same border offset as Place, so a control moved inside a picture box stays clear of
  // its border.
  Widget(control)->setGeometry(Pixels(rect).translated(ClientOrigin(control)));
}

void SetupWindow::SetBackColour(const Control& control, Rgb colour) {
  FillBackground(*Widget(control), colour);
}

std::optional<TwipsSize> SetupWindow::LoadPicture(const Control& box, const std::string& path) {
  QImage picture = ReadPicture(path);
  // Tested before the box is touched, so a failed load leaves its old picture and size in place.
  if (picture.isNull()) return std::nullopt;
  auto* measure = static_cast<PictureBox*>(Widget(box));
  // The size is read before the picture is moved from on the next line.
  measure->resize(picture.size());
  measure->SetPicture(std::move(picture));
  // The size is taken from the widget after resizing and turned into twips, the unit in which
  // FitPreview compares it with the frame.
  return TwipsSize{measure->width() * kTwipsPerPixel, measure->height() * kTwipsPerPixel};
}

void SetupWindow::CopyPicture(const Control& box, const Control& image) {
  // Hands over what the last successful LoadPicture put in the box, so that call has to come
  // first.
  static_cast<ImageWidget*>(Widget(image))
      ->SetPicture(static_cast<PictureBox*>(Widget(box))->Picture());
}

// Nothing is saved here, because the handlers have already written each change as it was made.
void SetupWindow::Unload() { close(); }

}  // namespace corv::controlbox
