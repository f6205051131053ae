/*
 * Drives the setup window as a user would and checks which settings are written, in which order
 * and when. The fixture's store logs its writes, so a test notes the log's length as a mark, acts,
 * and compares what WritesSince(mark) returns. The log shows the number and order of writes, while
 * Stored() and FileText() show what was kept. A page has to be shown before its controls are used,
 * because hidden widgets take neither focus nor the user's clicks.
 */
#include <QStyleOptionSlider>

#include "SetupWindowFixture.h"

namespace corv::controlbox {
namespace {

using Writes = std::vector<RecordingStore::Write>;

// One user action and the exact writes it must cause, in order; an extra write fails as surely as
// a missing one.
struct Action {
  std::string_view control;
  int index;
  Page page;
  std::function<void(QWidget*)> act;
  Writes writes;
};

// The actions run in one window, so later rows build on earlier ones. The volume goes from -769 to
// -744 with Up before End takes it to -2500, and optBottom(3), the first-run choice, can be chosen
// anew only because other options were clicked before it.
TEST_F(SetupWindowTest, EachUserChangeWritesItsOwnKeyInItsOwnSpellingAtOnce) {
  Prepare();
  Open();
  const auto click = [](QWidget* w) { ClickMark(static_cast<QAbstractButton*>(w)); };
  // Each helper returns an action for the table and captures its argument by value, since the
  // action runs after the helper has returned.
  const auto key = [](Qt::Key k) {
    return [k](QWidget* w) {
      w->setFocus();
      QTest::keyClick(w, k);
    };
  };
  const auto choose = [](const char* item) {
    return [item](QWidget* w) { Choose(static_cast<QComboBox*>(w), QString::fromUtf8(item)); };
  };
  const auto type = [](const char* text) {
    return [text](QWidget* w) { QTest::keyClicks(w, QString::fromUtf8(text)); };
  };
  // Sections and keys are compared letter by letter, "scenery" beside "Scenery" included, and a
  // section need not match the page: optBottom is on the Scenery page but writes to "Settings".
  // Right on a speed bar lowers the value, 20 to 19, because the bar is mirrored.
  const Action actions[] = {
      {"chkCastle", -1, Page::kArtifacts, click, {{"Artifacts", "Castle", "1"}}},
      {"chkLighthouse2", -1, Page::kArtifacts, click, {{"Artifacts", "LightHouse2", "1"}}},
      {"chkOBottom", 0, Page::kScenery, click, {{"Scenery", "OBottom1", "False"}}},
      {"chkOBottom", 5, Page::kScenery, click, {{"Scenery", "OBottom6", "True"}}},
      {"chkBGCliffsLeft", -1, Page::kScenery, click, {{"scenery", "BGRocksLeft", "0"}}},
      {"ChkFish", 8, Page::kFish, click, {{"Fish", "ShowFish9", "0"}}},
      {"chkPlantLife07", -1, Page::kPlants, click, {{"Corals", "Plant7", "1"}}},
      {"chkCliff05", -1, Page::kPlants, click, {{"Scenery", "Cliff05", "1"}}},
      {"chkPowerSave", -1, Page::kSettings, click, {{"Settings", "PwrSave", "1"}}},
      {"HSBSpeed", 0, Page::kFish, key(Qt::Key_Right), {{"Fish", "FishSpeed1", "19"}}},
      {"HSBSpeedShark", -1, Page::kFish, key(Qt::Key_Left), {{"Fish", "Shark", "14"}}},
      {"hsbFreqTurtle", -1, Page::kFish, key(Qt::Key_Right), {{"Fish", "FreqTurtle", "34"}}},
      {"hsbMouseS", -1, Page::kSettings, key(Qt::Key_Right), {{"Settings", "MouseSens", "7"}}},
      {"vsbSpeed", -1, Page::kSettings, key(Qt::Key_Down), {{"Settings", "BubSpeed", "5"}}},
      {"vsbVolume", -1, Page::kSettings, key(Qt::Key_Up), {{"Settings", "Volume", "-744"}}},
      {"vsbVolume", -1, Page::kSettings, key(Qt::Key_End), {{"Settings", "Volume", "-2500"}}},
      {"optCal", 3, Page::kSettings, click, {{"Settings", "CalPos", "3"}}},
      {"optBottom", 5, Page::kScenery, click, {{"Settings", "Bottom", "6"}}},
      {"optBottom", 0, Page::kScenery, click, {{"Settings", "Bottom", "1"}}},
      {"optBottom", 3, Page::kScenery, click, {{"Settings", "Bottom", "4"}}},  // "Rock"
      {"optWater", 1, Page::kWater, click, {{"Settings", "WaterType", "2"}}},
      {"cboSoundOff", -1, Page::kSettings, choose("45"), {{"Settings", "SoundOff", "45"}}},
      {"cboSoundOff", -1, Page::kSettings, choose("Never"), {{"Settings", "SoundOff", "0"}}},
      {"cboWater", -1, Page::kWater, choose("lagoon.bmp"), {{"Settings", "Water", "lagoon.bmp"}}},
      {"cboFontsScreen",
       -1,
       Page::kSettings,
       choose("Gamma"),
       {{"Settings", "SelectedFont", "2"}, {"Settings", "FontName", "Gamma"}}},
      {"txtFontSizeMsg", -1, Page::kSettings, type("2"), {{"Settings", "FontSizeMsg", "142"}}},
      {"txtMessage",
       -1,
       Page::kSettings,
       type("!"),
       {{"Settings", "Message", "place a message here!"}}},
      {"chkFonts", -1, Page::kSettings, click, {{"Settings", "CheckFont", "1"}}},
  };
  for (const Action& a : actions) {
    SCOPED_TRACE(std::string(a.control) + "(" + std::to_string(a.index) + ")");
    ShowPage(a.page);
    // The mark is taken after the page switch, so the comparison covers the action alone.
    const std::size_t mark = store_->writes.size();
    a.act(window_->Widget(a.control, a.index));
    EXPECT_EQ(WritesSince(mark), a.writes);
    for (const auto& w : a.writes) EXPECT_EQ(Stored(w.section, w.key), w.value);
  }
}

// Asks the style where the thumb is. QScrollBar's own initStyleOption() is protected, so the
// option is filled by hand; a range or position left out would give the rectangle of a different
// bar.
QRect Thumb(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                      bar);
}

// Drags the bar's thumb by `steps` moves of `delta` pixels each, then releases it.
void Drag(QScrollBar* bar, QPoint delta, int steps, const std::function<void()>& afterStep) {
  // Pressing at the thumb's centre starts a drag, whereas a press beside it would page the bar.
  QPoint at = Thumb(bar).center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, at);
  for (int i = 0; i < steps; ++i) {
    at += delta;
    QTest::mouseMove(bar, at);
    // Called while the button is still down, which lets a test tell writes made during the drag
    // from one made at the release.
    afterStep();
  }
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
}

TEST_F(SetupWindowTest, TheVolumeBarWritesOnceWhenItsThumbIsReleased) {
  Prepare();
  Open();
  ShowPage(Page::kSettings);
  BarWidget* volume = Bar("vsbVolume");
  const std::size_t mark = store_->writes.size();
  // Six moves of 3 pixels drag the thumb 18 pixels down, and none of them may write.
  Drag(volume, {0, 3}, 6, [&] { EXPECT_EQ(store_->writes.size(), mark); });
  const Writes writes = WritesSince(mark);
  ASSERT_EQ(writes.size(), 1u);
  // The single write must carry the final value, not one passed on the way.
  EXPECT_EQ(writes[0],
            (RecordingStore::Write{"Settings", "Volume", std::to_string(volume->Value())}));
  EXPECT_LT(volume->Value(), -769);  // dragged down, towards -2500
  EXPECT_EQ(writes[0].value.front(), '-');
}

TEST_F(SetupWindowTest, ADraggedBarsEchoBoxAndKeyFollowEveryStep) {
  Prepare();
  Open();
  ShowPage(Page::kFish);
  BarWidget* speed = Bar("HSBSpeed", 0);
  QLineEdit* echo = Edit("txtSpeed", 0);
  const std::size_t mark = store_->writes.size();
  int moves = 0;
  Drag(speed, {2, 0}, 8, [&] {
    ++moves;
    const std::string value = std::to_string(speed->Value());
    EXPECT_EQ(echo->text().toStdString(), value);
    ASSERT_FALSE(store_->writes.empty());
    // The last write is compared, not the number of writes, because a move of 2 pixels may leave
    // the value unchanged. For the same reason the 8 moves need to give only 4 writes below.
    EXPECT_EQ(store_->writes.back(), (RecordingStore::Write{"Fish", "FishSpeed1", value}));
  });
  // Dragged to the right, towards "Fast": the step delay falls.
  EXPECT_LT(speed->Value(), 20);
  EXPECT_GE(WritesSince(mark).size(), 4u);
  EXPECT_EQ(Stored("Fish", "FishSpeed1"), std::to_string(speed->Value()));
}

TEST_F(SetupWindowTest, TypingIntoAnEchoBoxOrTheEditableListsWritesNothing) {
  Prepare();
  Open();
  ShowPage(Page::kFish);
  const std::size_t mark = store_->writes.size();
  QTest::keyClicks(Edit("txtSpeed", 0), "77");
  // The echo box only displays: typing 77 into it leaves the bar at its first-run 20.
  EXPECT_EQ(Bar("HSBSpeed", 0)->Value(), 20);
  ShowPage(Page::kSettings);
  List("cboSoundOff")->lineEdit()->selectAll();
  QTest::keyClicks(List("cboSoundOff")->lineEdit(), "7");
  // In an editable combo box Return normally accepts the typed text as a choice, so this is the
  // step most likely to cause a write. "lagoon.bmp" below repeats it with a name the list already
  // holds.
  QTest::keyClick(List("cboSoundOff")->lineEdit(), Qt::Key_Return);
  ShowPage(Page::kWater);
  QComboBox* water = List("cboWater");
  water->lineEdit()->selectAll();
  QTest::keyClicks(water->lineEdit(), "lagoon.bmp");
  QTest::keyClick(water->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(WritesSince(mark), Writes{});
  EXPECT_EQ(List("cboSoundOff")->currentText(), "7");

  // "Image" saves what the list shows, a typed name included.
  ClickMark(Option("optWater", 1));
  // "Image" was the selected type at the start, so the other option is clicked first to make the
  // later click a real change.
  water->lineEdit()->selectAll();
  QTest::keyClicks(water->lineEdit(), "mine.bmp");
  const std::size_t beforeImage = store_->writes.size();
  ClickMark(Option("optWater", 0));
  // The picture's name is written before the type that makes use of it.
  EXPECT_EQ(WritesSince(beforeImage),
            (Writes{{"Settings", "Water", "mine.bmp"}, {"Settings", "WaterType", "1"}}));
  EXPECT_FALSE(window_->Widget("imgMain")->isVisible());  // no such picture
}

TEST_F(SetupWindowTest, DeletingTheWholeMessageWritesAnEmptyMessage) {
  Prepare();
  Open();
  ShowPage(Page::kSettings);
  QLineEdit* message = Edit("txtMessage");
  message->selectAll();
  // Deleting the selection is one edit. The empty text must be stored as such, as an empty message
  // is also loaded as empty and not replaced by the first-run text.
  QTest::keyClick(message, Qt::Key_Delete);
  EXPECT_EQ(store_->writes.back(), (RecordingStore::Write{"Settings", "Message", ""}));
  EXPECT_EQ(Stored("Settings", "Message"), "");
}

TEST_F(SetupWindowTest, ClosingWritesNothing) {
  Prepare();
  Open();
  // A change comes first so that there are settings to compare; the mark and the file's text are
  // taken after it.
  ClickMark(Box("chkCastle"));
  const std::size_t mark = store_->writes.size();
  const std::string before = FileText();
  QTest::mouseClick(Get<QPushButton>("cmdOK"), Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
  // The window is destroyed before the comparison, so writes from its destructor would be caught
  // as well as those from closing.
  window_.reset();
  EXPECT_EQ(store_->writes.size(), mark);
  EXPECT_EQ(FileText(), before);
}

}  // namespace
}  // namespace corv::controlbox
