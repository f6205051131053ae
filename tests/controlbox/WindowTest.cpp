/*
 * Opens the real setup window and compares its widgets, focus order and buttons with the control
 * table and with fixed expectations. The window tests call Prepare() and then Open(); whatever
 * must differ from the fixture's defaults, such as the install folder, is set before Prepare().
 * Programs, web addresses and message boxes end in the fixture's recorders, shell_ and messages_,
 * where the tests read what a click asked for. The last test needs no window and checks only how
 * the website's address is built.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "SetupWindowFixture.h"
#include "controlbox/QtServices.h"

namespace corv::controlbox {
namespace {

TEST_F(SetupWindowTest, TheWindowItsPagesAndItsButtons) {
  Prepare();
  Open();
  EXPECT_EQ(window_->windowTitle(), "Corvellanth Control Box");
  EXPECT_EQ(window_->size(), QSize(576, 450));
  TabControl* tabs = window_->SSTab1();
  EXPECT_EQ(tabs->geometry(), QRect(2, 4, 571, 409));
  QStringList captions;
  for (int i = 0; i < tabs->Tabs()->count(); ++i) captions << tabs->Tabs()->tabText(i);
  EXPECT_EQ(captions,
            (QStringList{"Water", "Fish", "Scenery", "Settings", "Artifacts", "Plants", "Music"}));
  EXPECT_EQ(tabs->Current(), 0);
  // The Music page exists as a tab but holds no widgets at all.
  EXPECT_TRUE(tabs->Page(6)->children().isEmpty());
  const struct {
    const char* name;
    const char* caption;
    bool bold;
  } buttons[] = {{"Command2", "&Help", true},
                 {"cmdWebsite", "&Our website", false},
                 {"cmdAbout", "&About", false},
                 {"cmdOK", "&OK", true}};
  for (const auto& b : buttons) {
    auto* button = Get<QPushButton>(b.name);
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->font().bold(), b.bold) << b.name;
    EXPECT_EQ(button->parentWidget(), window_->Widget("Picture1"));
  }
  EXPECT_EQ(Get<QPushButton>("cmdOK")->toolTip(), "Exit");
  // The button strip starts at 415 and is 35 high, so it ends exactly at the window's height of
  // 450; the tabs above it end at 4 + 409 = 413.
  EXPECT_EQ(window_->Widget("Picture1")->geometry(), QRect(0, 415, 576, 35));
}

TEST_F(SetupWindowTest, EveryControlOfTheTableIsAWidgetWhereTheTablePutsIt) {
  Prepare();
  Open();
  // The table is the single source of expectations here, so a row added to it is checked without
  // touching this test. The trace names the row, as the checks below do not say which control
  // failed.
  for (const Control& c : Controls()) {
    SCOPED_TRACE(DisplayName(c));
    QWidget* widget = window_->Widget(c);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName().toStdString(), DisplayName(c));
    // Pictures size themselves to what they show: the preview's parts and the thumbnails,
    // whose places are checked with their pictures.
    const bool sizedByPicture =
        c.kind == Kind::kThumbnail || c.name == "imgMain" || c.name == "picStart";
    if (!sizedByPicture) {
      EXPECT_EQ(widget->geometry(), Pixels(c.rect));
    }
    EXPECT_EQ(widget->toolTip().toStdString(), c.tooltip);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // A caption that is wider than its control is broken at blanks, never changed.
      EXPECT_EQ(button->text().replace('\n', ' ').toStdString(), c.caption);
    }
    // The kind is tested as well as the class because thumbnails are QLabels too, and they show a
    // picture instead of a caption.
    if (auto* label = qobject_cast<QLabel*>(widget); label && c.kind == Kind::kLabel) {
      EXPECT_EQ(label->text().toStdString(), c.caption);
    }
    if (auto* frame = dynamic_cast<FrameWidget*>(widget)) {
      EXPECT_EQ(frame->Caption().toStdString(), c.caption);
    }
    // The table holds font sizes as whole hundredths of a point, so 825 there means 8.25 points.
    EXPECT_EQ(widget->font().pointSizeF(), c.font.hundredthsOfPoint / 100.0);
    EXPECT_EQ(widget->font().bold(), c.font.bold);
  }
  EXPECT_EQ(Get<QPlainTextEdit>("Text1")->toPlainText(),
            " While the screensaver is running:\nPress the  \"Q\" key to stop the sound\n"
            "Press the \"S\" key to start the sound\n");
}

TEST_F(SetupWindowTest, ScrollBarsKeepTheirEnds) {
  Prepare();
  Open();
  // Speed bars have "Slow" (100) at the left; the volume bar 0 at the top.
  BarWidget* speed = Bar("HSBSpeed", 0);
  // setValue() and minimum() speak of widget positions, Value() of the control's own scale. On
  // this mirrored bar the lowest position, 1, therefore reads as 100.
  speed->setValue(speed->minimum());
  EXPECT_EQ(speed->Value(), 100);
  BarWidget* volume = Bar("vsbVolume");
  volume->setValue(volume->minimum());
  EXPECT_EQ(volume->Value(), 0);
  volume->setValue(volume->maximum());
  EXPECT_EQ(volume->Value(), -2500);
  BarWidget* bubbles = Bar("vsbSpeed");
  bubbles->setValue(bubbles->minimum());
  EXPECT_EQ(bubbles->Value(), 1);
  EXPECT_EQ(bubbles->orientation(), Qt::Vertical);
  EXPECT_EQ(Bar("hsbFreq", 4)->orientation(), Qt::Horizontal);
}

TEST_F(SetupWindowTest, ThumbnailsArePicturesOfTheirObjectsWithTheirTransparency) {
  // The thumbnails are read from a staged installation, so the folder must be set before
  // Prepare(). The slash at the end matters because file names are appended to install_ directly.
  install_ = std::string(CORVELLANTH_STAGE_DIR) + "/";
  Prepare();
  Open();
  int thumbnails = 0;
  for (const Control& c : Controls()) {
    if (c.kind != Kind::kThumbnail) continue;
    ++thumbnails;
    const QPixmap picture = static_cast<QLabel*>(window_->Widget(c))->pixmap();
    ASSERT_FALSE(picture.isNull()) << c.picture;
    const QRect cell = Pixels(c.rect);
    // On a scaled screen a pixmap holds more pixels than it covers, so its size is compared in the
    // units of the widget geometry.
    const QSize size = picture.deviceIndependentSize().toSize();
    // A picture keeps its proportions and fills its cell in at least one direction: one twice as
    // wide as high would cover 60 x 30 of a 60 x 60 cell.
    EXPECT_TRUE(size.width() == cell.width() || size.height() == cell.height()) << c.picture;
    const QRect placed = window_->Widget(c)->geometry();
    EXPECT_TRUE(cell.contains(placed)) << c.picture;
    // One pixel of difference is allowed because an odd remainder cannot be split evenly and
    // QRect::center() rounds.
    EXPECT_LE(std::abs(placed.center().x() - cell.center().x()), 1) << c.picture;
    EXPECT_LE(std::abs(placed.center().y() - cell.center().y()), 1) << c.picture;
    const QImage image = picture.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << c.picture << " keeps its transparent corner";
  }
  // The count keeps the loop from passing on an empty or shortened table.
  EXPECT_EQ(thumbnails, 56);
  EXPECT_FALSE(window_->windowIcon().isNull());
}

TEST_F(SetupWindowTest, TheButtonsStartTheirProgramsAndBoxes) {
  home_.Write("install/Help/Help", "#!/bin/sh\n");
  Prepare();
  Open();
  auto* help = Get<QPushButton>("Command2");
  QTest::mouseClick(help, Qt::LeftButton);
  // The second click must start the program again; a help program already started does not block
  // it.
  QTest::mouseClick(help, Qt::LeftButton);
  EXPECT_EQ(shell_.programs,
            (std::vector<std::string>{install_ + "Help/Help", install_ + "Help/Help"}));
  QTest::mouseClick(Get<QPushButton>("cmdWebsite"), Qt::LeftButton);
  EXPECT_EQ(shell_.addresses, (std::vector<std::string>{"https://example.invalid/"}));
  QTest::mouseClick(Get<QPushButton>("cmdColor"), Qt::LeftButton);
  EXPECT_EQ(shell_.displaySettings, 1);
  QTest::mouseClick(Get<QPushButton>("cmdAbout"), Qt::LeftButton);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Corvellanth");
  EXPECT_EQ(messages_.shown[0].style, platform::kOkOnly);
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(SetupWindowTest, AccessKeysPressTheirButtons) {
  Prepare();
  Open();
  window_->activateWindow();
  // Qt delivers shortcuts only to the active window, so the keys have to wait for activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  // A button pressed by its access key shows itself pressed a moment before it clicks.
  QTest::keyClick(window_.get(), Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(WaitFor([&] { return shell_.programs.size() == 1u; }));
  QTest::keyClick(window_.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(WaitFor([&] { return messages_.shown.size() == 1u; }));
  // "&Our website" and "&OK" share their letter: the key moves between them, pressing neither.
  QTest::keyClick(window_.get(), Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(shell_.addresses.empty());
  EXPECT_TRUE(window_->isVisible());
  QWidget* focused = QApplication::focusWidget();
  // Which of the two gets the focus first is left open; what matters is that neither was pressed.
  EXPECT_TRUE(focused == window_->Widget("cmdWebsite") || focused == window_->Widget("cmdOK"));
}

TEST_F(SetupWindowTest, TabMovesThroughAPageInReadingOrder) {
  Prepare();
  Open();
  ShowPage(Page::kSettings);
  ASSERT_TRUE(Activate());
  window_->Widget("chkSound")->setFocus();
  std::vector<std::string> order;
  // The name is noted before Tab is sent, so the twelfth Tab's target is not recorded. A text edit
  // that kept Tab as input would show up as a repeated "Text1".
  for (int i = 0; i < 12; ++i) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    order.push_back(QApplication::focusWidget()->objectName().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"chkSound", "cboSoundOff", "vsbVolume", "Text1", "hsbMouseS",
                                      "txtMouseS", "chkBubblesEffect1", "vsbSpeed", "txtBubSpeed",
                                      "chkShowMessage", "txtFontSizeMsg", "txtMessage"}));
}

TEST_F(SetupWindowTest, CtrlTabGoesToTheNextPage) {
  Prepare();
  Open();
  ASSERT_TRUE(Activate());
  // The key goes to a control inside the page, so this also proves that Ctrl+Tab reaches the tabs
  // from there. Ctrl+PageUp is then sent to the tabs themselves, as the page with the list is no
  // longer shown.
  Get<QComboBox>("cboWater")->setFocus();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window_->SSTab1()->Current(), 1);
  QTest::keyClick(window_->SSTab1(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(window_->SSTab1()->Current(), 0);
}

// A full address ignores the library folder. A relative path is joined to the prefix two levels
// above that folder, "/opt/my prefix" here, and the blank is percent-encoded.
TEST(WebsiteAddress, AnAddressAsItIsAPathOfThePrefixAsAFileAddress) {
  EXPECT_EQ(WebsiteAddress("https://example.org/x", "/usr/lib/corvellanth4"),
            "https://example.org/x");
  EXPECT_EQ(WebsiteAddress("share/doc/corvellanth/README.md", "/opt/my prefix/lib/corvellanth4"),
            "file:///opt/my%20prefix/share/doc/corvellanth/README.md");
}

}  // namespace
}  // namespace corv::controlbox
