/*
 * Opens the setup dialog on prepared settings files and picture folders, then compares what the
 * widgets show with what was read, written and stored. Prepare writes the file through a store of
 * its own before Open, so the recorded log and writes hold only the dialog's own traffic. Stored
 * reads the file afresh, which proves that a value reached the disk and not just a widget. Tests
 * that count writes after loading first take a mark and look only at what follows it. Without
 * Prepare the dialog finds no settings file and goes through its first run.
 */
#include <sys/stat.h>

#include <QLabel>
#include <algorithm>

#include "SetupWindowFixture.h"
#include "controlbox/Values.h"
#include "settings/Convert.h"

namespace corv::controlbox {
namespace {

using Writes = std::vector<RecordingStore::Write>;

std::string FirstRun(const Control& c) {
  return std::string(settings::FirstRunValue(c.section, c.key).value);
}

TEST_F(SetupWindowTest, AFreshProfileGetsTheFirstRunValuesBeforeAnythingIsReadAndShowsThem) {
  Open();
  // The marker is read first; the first-run writer runs before any other read.
  ASSERT_FALSE(store_->log.empty());
  EXPECT_EQ(store_->log.front(), "read Settings/SetReg");
  // The search starts one past the marker's read, which the check above has shown to exist.
  // Everything between the two reads belongs to the first-run writer.
  const auto firstOtherRead =
      std::find_if(store_->log.begin() + 1, store_->log.end(),
                   [](const std::string& e) { return e.starts_with("read"); });
  // This counts each write before the second read, so the number changes whenever the first-run
  // writer stores more or fewer settings.
  EXPECT_EQ(std::count_if(store_->log.begin(), firstOtherRead,
                          [](const std::string& e) { return e.starts_with("write"); }),
            186);
  EXPECT_EQ(Stored("Settings", "SetReg"), "2");

  for (const Control& c : Controls()) {
    if (!IsSettingControl(c)) continue;
    SCOPED_TRACE(DisplayName(c));
    const std::string first = FirstRun(c);
    switch (c.kind) {
      case Kind::kCheckBox:
        EXPECT_EQ(window_->State(c), *LoadedNumber(c, first));
        break;
      case Kind::kHScrollBar:
      case Kind::kVScrollBar:
        EXPECT_EQ(window_->Value(c), std::stoi(first));
        // A bar without an echo box compares the first-run text with itself, which passes; the
        // others must show the stored text unchanged.
        EXPECT_EQ(c.echo.empty() ? first : Edit(c.echo, c.index)->text().toStdString(), first);
        break;
      case Kind::kOptionButton:
        // Holds for each button of a group: the one whose value equals the stored number is
        // checked, and the rest are not.
        EXPECT_EQ(Option(c.name, c.index)->isChecked(), OptionValue(c) == std::stoi(first));
        break;
      case Kind::kTextBox:
        EXPECT_EQ(window_->Text(c), first);
        break;
      default:
        break;
    }
  }
  EXPECT_EQ(List("cboSoundOff")->currentText(), "Never");
  EXPECT_EQ(List("cboWater")->currentText(), "iridescent.bmp");
  EXPECT_EQ(List("cboFontsScreen")->currentIndex(), 0);
  // Bottom and WaterType count from one, CalPos from zero. Bottom 4 is therefore optBottom(3) and
  // WaterType 1 is optWater(0), but CalPos 0 is optCal(0).
  EXPECT_EQ(window_->Logic().BottomChoice(), 4);
  EXPECT_EQ(window_->Logic().CalPosChoice(), 0);
  EXPECT_EQ(window_->Logic().WaterTypeChoice(), 1);
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SetupWindowTest, EveryEchoBoxShowsItsBarAlsoWhereTheBarDidNotMove) {
  // HSBSpeed(1) and hsbFreq(0) already stand at these values when the dialog is created.
  Prepare({{"Fish", "FishSpeed2", "1"}, {"Fish", "FishFreq1", "60"}});
  // A Qt scroll bar set to the value it already has sends no valueChanged, so an echo box filled
  // only by that signal would stay empty here.
  Open();
  EXPECT_EQ(Edit("txtSpeed", 1)->text(), "1");
  EXPECT_EQ(Edit("txtFreq", 0)->text(), "60");
  // Loading a good value must not write it back.
  for (const auto& w : store_->writes) EXPECT_NE(w.key, "FishSpeed2");
}

TEST_F(SetupWindowTest, BadStoredValuesLoadAsTheirFirstRunValuesWithoutAWord) {
  // The entries are bad in different ways: words where a number belongs, numbers outside a bar's
  // range such as 150 and -3, and option numbers that match no button.
  Prepare({{"Fish", "FishSpeed3", "fast"},
           {"Fish", "FishSpeed4", "150"},
           {"Settings", "CalPos", "7"},
           {"Settings", "Bottom", "9"},
           {"Scenery", "OBottom2", "sometimes"},
           {"Artifacts", "Castle", "2"},
           {"Settings", "SoundOff", "soon"},
           {"Settings", "MouseSens", "-3"}});
  // Prepare has just written this line, so it can only be taken out afterwards, and before Open
  // reads the file.
  DropFromFile("Message=");
  Open();
  EXPECT_EQ(Bar("HSBSpeed", 2)->Value(), 15);
  // The replacement goes to the file as well as to the bar, so the bad text does not come back at
  // the next opening.
  EXPECT_EQ(Stored("Fish", "FishSpeed3"), "15");
  EXPECT_EQ(Bar("HSBSpeed", 3)->Value(), 19);
  EXPECT_EQ(Stored("Fish", "FishSpeed4"), "19");
  EXPECT_TRUE(Option("optCal", 0)->isChecked());
  EXPECT_EQ(Stored("Settings", "CalPos"), "0");
  EXPECT_TRUE(Option("optBottom", 3)->isChecked());
  EXPECT_EQ(Stored("Settings", "Bottom"), "4");
  EXPECT_FALSE(Box("chkOBottom", 1)->isChecked());
  EXPECT_FALSE(Box("chkCastle")->isChecked());
  EXPECT_EQ(List("cboSoundOff")->currentText(), "Never");
  EXPECT_EQ(Bar("hsbMouseS")->Value(), 6);
  EXPECT_EQ(Edit("txtMouseS")->text(), "6");
  // A missing message reads as its default, which the box then stores.
  EXPECT_EQ(Edit("txtMessage")->text(), "1");
  EXPECT_EQ(Stored("Settings", "Message"), "1");
  EXPECT_TRUE(messages_.shown.empty());
}

// A line edit holds 32767 characters unless told otherwise; loading would cut a longer text
// and write the rest away.
TEST_F(SetupWindowTest, TextsLongerThanALineEditsDefaultLimitLoadWholeAndStayStored) {
  const std::string message(40000, 'm');
  // These 40000 digits amount to the number 9. Passing the text through a number anywhere would
  // shorten it, so the test also shows that the size is kept as text.
  const std::string size = std::string(39999, '0') + "9";
  Prepare({{"Settings", "Message", message}, {"Settings", "FontSizeMsg", size}});
  Open();
  EXPECT_EQ(window_->Text(*FindControl("txtMessage")), message);
  EXPECT_EQ(window_->Text(*FindControl("txtFontSizeMsg")), size);
  EXPECT_EQ(Stored("Settings", "Message"), message);
  EXPECT_EQ(Stored("Settings", "FontSizeMsg"), size);
}

TEST_F(SetupWindowTest, BlackWaterHidesThePreviewOnBlackAfterLoadingThePicture) {
  Prepare({{"Settings", "WaterType", "2"}});
  Open();
  EXPECT_TRUE(Option("optWater", 1)->isChecked());
  // WaterType 2 is the second option, black: the image is hidden and its frame is painted black
  // instead.
  EXPECT_FALSE(window_->Widget("imgMain")->isVisible());
  EXPECT_EQ(window_->Widget("picMain")->palette().color(QPalette::Window), QColor(Qt::black));
  // The stored picture was loaded on the way (before the style was read).
  EXPECT_FALSE(static_cast<PictureBox*>(window_->Widget("picStart"))->Picture().isNull());
}

TEST_F(SetupWindowTest, ACheckedFontBoxLeavesTheFontListEmptyDisabledAndUnread) {
  Prepare({{"Settings", "CheckFont", "1"}});
  Open();
  EXPECT_TRUE(Box("chkFonts")->isChecked());
  EXPECT_EQ(List("cboFontsScreen")->count(), 0);
  EXPECT_FALSE(List("cboFontsScreen")->isEnabled());
  // The log keeps names as the caller spelt them, so plain comparison is enough to show that
  // neither font setting was asked for.
  for (const std::string& entry : store_->log) {
    EXPECT_NE(entry, "read Settings/SelectedFont");
    EXPECT_NE(entry, "read Settings/FontName");
  }
}

TEST_F(SetupWindowTest, SoundOffShowsNeverForZeroAndTheMinutesOtherwise) {
  // "0.0" shows that zero is recognised by its numeric value and not by its spelling.
  for (const auto& [stored, shown] : {std::pair{"0", "Never"}, {"15", "15"}, {"0.0", "Never"}}) {
    Prepare({{"Settings", "SoundOff", stored}});
    Open();
    EXPECT_EQ(List("cboSoundOff")->currentText(), shown) << stored;
  }
}

TEST_F(SetupWindowTest, TheWaterListHoldsTheFoldersBitmapsAsSpelt) {
  // SetUp has already put two pictures here, which would otherwise appear in the list.
  std::filesystem::remove_all(install_ + "water");
  home_.Write("install/water/a.BMP");
  home_.Write("install/water/b.bmp");
  home_.Write("install/water/c.jpg");
  std::filesystem::create_directories(install_ + "water/d.bmp");
  Prepare();
  Open();
  QComboBox* water = List("cboWater");
  std::vector<std::string> items;
  for (int i = 0; i < water->count(); ++i) items.push_back(water->itemText(i).toStdString());
  // The list follows the folder's own order, which is not fixed, so it is sorted before comparing.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(items, (std::vector<std::string>{"a.BMP", "b.bmp"}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(SetupWindowTest, AnEmptyOrMissingWaterFolderWarnsOnceBeforeTheWindowShows) {
  for (bool missing : {false, true}) {
    std::filesystem::remove_all(install_ + "water");
    if (!missing) std::filesystem::create_directories(install_ + "water");
    messages_.shown.clear();
    // Starts as true so that the check below fails if the message box never appears and the
    // callback never runs.
    bool windowShown = true;
    // Open assigns window_ before it calls Load, so a warning given during loading finds the
    // window present but not yet visible.
    messages_.whileShown = [&](const testing::FakeMessageBoxes::Shown&) {
      windowShown = window_ && window_->isVisible();
    };
    window_.reset();
    Prepare();
    Open();
    ASSERT_EQ(messages_.shown.size(), 1u) << missing;
    // The prompt spells the folder as it is on disk when it exists, here "water", and as "Water"
    // when there is none.
    const std::string folder = missing ? install_ + "Water" : install_ + "water";
    EXPECT_EQ(messages_.shown[0].prompt,
              "You need to put BMPs in the folder for the water background \r" + folder);
    EXPECT_EQ(messages_.shown[0].title, "Need BMP files");
    EXPECT_EQ(messages_.shown[0].style, platform::kExclamation);
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(List("cboWater")->count(), 0);
  }
}

TEST_F(SetupWindowTest, ClearingTheFontBoxTwiceListsEveryFontOnceWithTheStoredOneSelected) {
  Prepare({{"Settings", "CheckFont", "1"},
           {"Settings", "SelectedFont", "1"},
           {"Settings", "FontName", "beta"}});
  Open();
  ShowPage(Page::kSettings);
  QCheckBox* fonts = Box("chkFonts");
  // Taken after loading, so that only the writes caused by the clicks are counted.
  const std::size_t mark = store_->writes.size();
  for (int i = 0; i < 3; ++i) ClickMark(fonts);  // cleared, checked, cleared
  EXPECT_FALSE(fonts->isChecked());
  QComboBox* list = List("cboFontsScreen");
  EXPECT_TRUE(list->isEnabled());
  // The font source names "beta" twice and the list is filled twice, yet three entries remain.
  // Position 1 in the sorted list Alpha, beta, Gamma is the stored "beta".
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(0), "Alpha");
  EXPECT_EQ(list->itemText(1), "beta");
  EXPECT_EQ(list->itemText(2), "Gamma");
  EXPECT_EQ(list->currentText(), "beta");
  int checkFontWrites = 0;
  for (const auto& w : WritesSince(mark)) checkFontWrites += w.key == "CheckFont";
  EXPECT_EQ(checkFontWrites, 3);
  EXPECT_EQ(Stored("Settings", "CheckFont"), "0");
}

TEST_F(SetupWindowTest, AStoredFontPositionBeyondTheListFallsBackToTheFirstFont) {
  // Only three fonts exist, so position 9 has no entry. It is looked up when clearing the box
  // fills the list, and the file then gets 0 in its place.
  Prepare({{"Settings", "CheckFont", "1"}, {"Settings", "SelectedFont", "9"}});
  Open();
  ShowPage(Page::kSettings);
  ClickMark(Box("chkFonts"));
  EXPECT_EQ(List("cboFontsScreen")->currentIndex(), 0);
  EXPECT_EQ(Stored("Settings", "SelectedFont"), "0");
  EXPECT_EQ(Stored("Settings", "CheckFont"), "0");
}

TEST_F(SetupWindowTest, ThePreviewIsFittedAndCentredInItsFrame) {
  struct Case {
    int width, height;  // pixels of the picture
    Twips fit;
  };
  // The expected values are left, top, width and height at 15 twips to the pixel, in a frame of
  // 4995 by 3540. Width and height are limited separately, so the proportions may change. For 400
  // x 134 the width of 6000 is cut to 4995, the height stays 2010, and the top is (3540 - 2010) /
  // 2 = 765. For 200 x 400 the left is (4995 - 3000) / 2 = 997.5, cut to 997.
  const Case cases[] = {
      {400, 134, {0, 765, 4995, 2010}},
      {200, 400, {997, 0, 3000, 3540}},
      {333, 236, {0, 0, 4995, 3540}},
      {800, 600, {0, 0, 4995, 3540}},
  };
  for (const Case& c : cases) {
    WriteWater("pic.bmp", c.width, c.height);
    Prepare({{"Settings", "Water", "pic.bmp"}});
    Open();
    QWidget* image = window_->Widget("imgMain");
    EXPECT_TRUE(image->isVisible());
    // The image sits one pixel right of and below the fitted rectangle.
    EXPECT_EQ(image->geometry(), Pixels(c.fit).translated(1, 1)) << c.width << " x " << c.height;
  }
}

TEST_F(SetupWindowTest, APictureThatDoesNotLoadLeavesThePreviewHiddenAndTheNameStored) {
  std::filesystem::create_directories(install_ + "water/folder.bmp");
  home_.Write("install/water/damaged.bmp", "BM not a bitmap at all");
  // A header that claims a picture far larger than the file.
  std::vector<std::uint8_t> huge = testing::BmpWriter::Write(4, 4, 24, [](int, int) { return 0u; });
  // Bytes 18 and 22 of a BMP header begin the little-endian width and height. Both become 0x3FFF,
  // or 16383, which at 24 bits a pixel would need about 805 million bytes of picture data.
  huge[18] = 0xFF, huge[19] = 0x3F, huge[22] = 0xFF, huge[23] = 0x3F;
  home_.Write("install/water/huge.bmp", std::string(huge.begin(), huge.end()));
  // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a loader that simply
  // opened and read these would hang the dialog.
  ASSERT_EQ(::mkfifo((install_ + "water/fifo.bmp").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", install_ + "water/zero.bmp");
  home_.Write("install/water/picture.jpg", "\xFF\xD8\xFF");
  Prepare();
  Open();
  QComboBox* water = List("cboWater");
  for (const char* name : {"missing.bmp", "folder.bmp", "damaged.bmp", "huge.bmp", "fifo.bmp",
                           "zero.bmp", "picture.jpg", ""}) {
    // Each round ends with the picture option chosen. Going to black first makes the later click a
    // real change, which tries the newly typed name.
    ClickMark(Option("optWater", 1));
    water->setEditText(QString::fromUtf8(name));
    ClickMark(Option("optWater", 0));
    EXPECT_FALSE(window_->Widget("imgMain")->isVisible()) << name;
    EXPECT_EQ(Stored("Settings", "Water"), name);
    EXPECT_EQ(Stored("Settings", "WaterType"), "1");
  }
  // A good picture appears again after the failures, so none of them leaves the preview stuck.
  Choose(water, "lagoon.bmp");
  EXPECT_TRUE(window_->Widget("imgMain")->isVisible());
}

TEST_F(SetupWindowTest, ChoosingAPictureWhileBlackIsChosenPreviewsItAndKeepsTheStyle) {
  Prepare({{"Settings", "WaterType", "2"}});
  Open();
  Choose(List("cboWater"), "lagoon.bmp");
  // Choosing from the list previews the picture at once, but the stored style stays 2 until an
  // option button is clicked.
  EXPECT_TRUE(window_->Widget("imgMain")->isVisible());
  EXPECT_EQ(Stored("Settings", "Water"), "lagoon.bmp");
  EXPECT_EQ(Stored("Settings", "WaterType"), "2");
}

TEST_F(SetupWindowTest, AnsweringNoToTheFactoryResetChangesNothing) {
  Prepare({{"Settings", "Message", "mine"}});
  Open();
  const std::string before = FileText();
  const std::size_t mark = store_->writes.size();
  messages_.answer = platform::kAnswerNo;
  QTest::mouseClick(Get<QPushButton>("cmdFactory"), Qt::LeftButton);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].prompt, "Do you wish to restore factory settings?");
  EXPECT_EQ(messages_.shown[0].title, "Restore Settings");
  EXPECT_EQ(messages_.shown[0].style, platform::kYesNo);
  // Both checks matter: the first shows that no write was attempted, the second that the file is
  // the same to the byte.
  EXPECT_EQ(store_->writes.size(), mark);
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(Edit("txtMessage")->text(), "mine");
}

TEST_F(SetupWindowTest, TheFactoryResetWritesTheFactoryValuesAndShowsThemBeforeSayingSo) {
  Prepare({{"Settings", "CheckFont", "1"},
           {"Positions2", "PyramidX", "10"},
           {"Artifacts", "Castle", "1"}});
  Open();
  messages_.answer = platform::kAnswerYes;
  std::string messageWhenTold;
  messages_.whileShown = [&](const testing::FakeMessageBoxes::Shown& box) {
    // The callback runs for the question too, when the old text is still showing. Only the closing
    // message may record what the edit holds.
    if (box.title == "Reset to factory settings") {
      messageWhenTold = Edit("txtMessage")->text().toStdString();
    }
  };
  QTest::mouseClick(Get<QPushButton>("cmdFactory"), Qt::LeftButton);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[1].prompt, "The factory settings have been restored");
  EXPECT_EQ(messages_.shown[1].style, platform::kInformation);
  EXPECT_EQ(messageWhenTold, "Place Message Here");
  // The factory text differs from the first-run text "place a message here", so this also tells
  // the two sets of values apart.
  EXPECT_EQ(Stored("Settings", "Message"), "Place Message Here");
  EXPECT_EQ(Stored("Positions2", "PyramidX"), "357");
  // The marker still reads 2 after the reset, as it does after a first run.
  EXPECT_EQ(Stored("Settings", "SetReg"), "2");
  EXPECT_FALSE(Box("chkCastle")->isChecked());
  // The font box keeps its state until the dialog is opened again.
  EXPECT_TRUE(Box("chkFonts")->isChecked());
  EXPECT_FALSE(List("cboFontsScreen")->isEnabled());
  EXPECT_EQ(Stored("Settings", "CheckFont"), "0");
}

}  // namespace
}  // namespace corv::controlbox
