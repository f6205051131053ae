/*
 * Checks the conversions between stored settings text, control values, scroll bar positions and
 * preview rectangles, without opening a window. Apart from the preview cases, a control's
 * description is looked up first and handed to the function under test, so the expected numbers
 * rest on that control's range and first-run value. Loading turns stored text into a value the
 * control can take, writing turns a value back into text, and the bar functions map values to
 * widget positions and back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "controlbox/Controls.h"
#include "controlbox/Values.h"

namespace corv::controlbox {
namespace {

// An index of -1 asks for a control that stands alone; numbered groups count from 0, so HSBSpeed
// with index 2 is the third bar.
const Control& The(std::string_view name, int index = -1) {
  const Control* control = FindControl(name, index);
  EXPECT_NE(control, nullptr) << name;
  return *control;
}

TEST(LoadedValue, AValueTheControlCannotTakeBecomesTheKeysFirstRunValue) {
  struct Case {
    std::string_view control;
    int index;
    std::string_view stored;
    int listCount;
    std::optional<int> loaded;
  };
  const Case cases[] = {
      {"HSBSpeed", 2, "37", 0, 37},
      {"HSBSpeed", 2, "abc", 0, 15},  // Fish3's first-run speed
      {"HSBSpeed", 2, "150", 0, 15},
      {"HSBSpeed", 2, "0", 0, 15},
      {"HSBSpeed", 2, "", 0, 15},
      {"HSBSpeed", 2, "99999", 0, 15},  // beyond 16 bits
      {"hsbFreq", 0, "24", 0, 32},
      {"hsbFreq", 0, "60", 0, 60},
      {"vsbVolume", -1, "-2500", 0, -2500},
      {"vsbVolume", -1, "1", 0, -769},
      {"hsbMouseS", -1, "21", 0, 6},
      {"vsbSpeed", -1, "30", 0, 30},
      {"chkCastle", -1, "1", 0, 1},
      {"chkCastle", -1, "2", 0, 0},
      {"chkCastle", -1, "-1", 0, 0},
      {"chkAnchor", -1, "yes", 0, 1},
      {"chkOBottom", 0, "False", 0, 0},
      {"chkOBottom", 1, "true", 0, 1},
      {"chkOBottom", 1, "7", 0, 1},  // a number other than 0 is true
      {"chkOBottom", 0, "maybe", 0, 1},
      {"chkOBottom", 1, "", 0, 0},
      {"optCal", 0, "3", 0, 3},
      {"optCal", 0, "7", 0, 0},
      {"optBottom", 0, "6", 0, 6},
      {"optBottom", 0, "0", 0, 4},
      {"optWater", 0, "2", 0, 2},
      {"optWater", 0, "3", 0, 1},
      {"cboFontsScreen", -1, "2", 3, 2},
      {"cboFontsScreen", -1, "3", 3, 0},
      {"cboFontsScreen", -1, "-1", 3, 0},
      {"cboFontsScreen", -1, "0", 0, std::nullopt},  // no font at all: nothing to select
  };
  for (const Case& c : cases) {
    // The list count bounds the font list: with 3 fonts the entries are 0 to 2, so a stored 2 is
    // kept and a stored 3 falls back to 0.
    EXPECT_EQ(LoadedNumber(The(c.control, c.index), c.stored, c.listCount), c.loaded)
        << c.control << "(" << c.index << ") from \"" << c.stored << "\"";
  }
}

TEST(LoadedValue, TextsAreTakenAsStoredButSoundOffMustReadAsANumber) {
  EXPECT_EQ(LoadedText(The("txtMessage"), ""), "");
  EXPECT_EQ(LoadedText(The("txtFontSizeMsg"), "big"), "big");
  EXPECT_EQ(LoadedText(The("cboWater"), "mine.bmp"), "mine.bmp");
  EXPECT_EQ(LoadedText(The("cboSoundOff"), "15"), "15");
  EXPECT_EQ(LoadedText(The("cboSoundOff"), "7"), "7");
  EXPECT_EQ(LoadedText(The("cboSoundOff"), "Never"), "0");
  EXPECT_EQ(LoadedText(The("cboSoundOff"), ""), "0");
}

// Check boxes have two stored forms, "1"/"0" and "True"/"False", chosen by the control. Option
// buttons store their value, which can differ from their index: optBottom(5) stores 6, while
// optCal(3) stores 3.
TEST(WrittenValue, EachWriterStoresItsOwnForm) {
  EXPECT_EQ(WrittenText(The("chkCastle"), 1), "1");
  EXPECT_EQ(WrittenText(The("chkCastle"), 0), "0");
  EXPECT_EQ(WrittenText(The("chkOBottom", 0), 1), "True");
  EXPECT_EQ(WrittenText(The("chkOBottom", 5), 0), "False");
  EXPECT_EQ(WrittenText(The("vsbVolume"), -2500), "-2500");
  EXPECT_EQ(WrittenText(The("optCal", 3), 3), "3");
  EXPECT_EQ(WrittenText(The("optBottom", 5), 6), "6");
  EXPECT_EQ(WrittenText(The("optWater", 1), 2), "2");
}

// Mirroring fits position = Min + Max - value: a speed of 37 sits at 1 + 100 - 37 = 64, and the
// same sum turns 64 back into 37.
TEST(BarPosition, BarsWhoseMinIsTheLargerEndAreMirrored) {
  const Control& speed = The("HSBSpeed", 0);
  EXPECT_EQ(BarPosition(speed, 100), 1);  // Min, "Slow", at the left end
  EXPECT_EQ(BarPosition(speed, 1), 100);
  EXPECT_EQ(BarValue(speed, BarPosition(speed, 37)), 37);
  const Control& volume = The("vsbVolume");
  EXPECT_EQ(BarPosition(volume, 0), -2500);  // Min 0 at the top
  EXPECT_EQ(BarPosition(volume, -2500), 0);
  EXPECT_EQ(BarPosition(The("hsbFreq", 0), 25), 25);
  EXPECT_EQ(BarPosition(The("vsbSpeed"), 1), 1);
}

// Expected rectangles read left, top, width, height. The offsets fit half the frame less half the
// cut picture, each half rounded down: 3540 / 2 - 15 / 2 = 1770 - 7 = 1763, where halving the
// difference would give 1762.
TEST(FitPreview, CutsEachDimensionToTheFrameAndCentres) {
  struct Case {
    int width, height;
    Twips fit;
  };
  const Case cases[] = {
      {6000, 2010, {0, 765, 4995, 2010}},
      {3000, 6000, {997, 0, 3000, 3540}},
      {4995, 3540, {0, 0, 4995, 3540}},
      {12000, 9000, {0, 0, 4995, 3540}},  // an 800 x 600 picture fills the frame
      {15, 15, {2490, 1763, 15, 15}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPreview(c.width, c.height, 4995, 3540), c.fit) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace corv::controlbox
