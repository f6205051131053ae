/*
 * Checks which keys, mouse buttons and mouse moves end the display and which are handled without
 * ending it. The tests call the form's event handlers directly and read the outcome from the
 * fakes: `fx.windows` for the end, `fx.sound` for sounds and `fx.cursor` for the cursor's display
 * count. Mouse moves depend on state kept between calls, namely the move count, the start of a
 * ten-second window, the start grace and the placement mode, so the order of calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"

namespace {

using corv::saver::Form1;
using corv::testing::Form1Fixture;
using Log = std::vector<std::string>;

// These equal the codes of the capital letters. A lower-case 'z' is 122 and counts as any other
// key.
constexpr int kQ = 81, kS = 83, kX = 88, kZ = 90;

class Form1InputTest : public ::testing::Test {
 protected:
  Form1InputTest() {
    form.InstallPath = "/install/";
    // A sound number set by hand lets the log show which sound is freed, without running
    // Form_Load.
    form.SoundId = 7;
  }

  bool Ended() const { return fx.windows.ended; }

  // The display after its start grace, with `sens` moves ending it.
  void AfterGrace(corv::saver::Int16 sens) {
    form.StartupDone = -1;
    form.MouseSens = sens;
  }

  void MoveAt(double seconds) {
    // The clock must be set before the event. The position stays the same on each call, so what
    // the tests count is events, not distance.
    fx.seconds.now = seconds;
    form.TegoDDrw1_MouseMove(0, 0, 400, 300);
  }

  Form1Fixture fx;
  Form1 form{fx.Services()};
};

// --- keys ---

TEST_F(Form1InputTest, ModeKeysSwitchModeAndCursorWithOrWithoutShift) {
  for (int shift : {0, 1}) {
    SCOPED_TRACE(shift);
    form.TegoDDrw1_KeyDown(kX, shift);
    EXPECT_EQ(form.PlacementMode, "Custom");
    form.TegoDDrw1_KeyDown(kZ, shift);
    EXPECT_EQ(form.PlacementMode, "Save");
  }
  // Form_Load hasn't run, so the count starts at 0; two X and two Z cancel out.
  EXPECT_EQ(fx.cursor.Count(), 0);
  EXPECT_FALSE(Ended());
}

// The load takes the count to -1, which hides the cursor. X raises it to 0 and then 1, Z lowers it
// to 0 and then -1, and the unload raises it again; the cursor is visible from 0 up.
TEST_F(Form1InputTest, CursorFollowsTheDisplayCountFromLoadToUnload) {
  form.Form_Load();
  EXPECT_FALSE(fx.cursor.Visible());
  form.TegoDDrw1_KeyDown(kX, 0);
  EXPECT_TRUE(fx.cursor.Visible());
  form.TegoDDrw1_KeyDown(kX, 0);  // already in the mode: the count still rises
  form.TegoDDrw1_KeyDown(kZ, 0);
  EXPECT_TRUE(fx.cursor.Visible()) << "X twice and Z once leave the count at 0";
  form.TegoDDrw1_KeyDown(kZ, 0);
  EXPECT_FALSE(fx.cursor.Visible());
  form.TegoDDrw1_KeyDown('A', 0);
  EXPECT_TRUE(Ended());
  EXPECT_TRUE(fx.cursor.Visible()) << "the unload shows the cursor again";
}

TEST_F(Form1InputTest, QSilencesWithoutEnding) {
  form.TegoDDrw1_KeyDown(kQ, 0);
  EXPECT_EQ(fx.sound.log, (Log{"StopAllSounds"}));
  EXPECT_FALSE(Ended());
}

TEST_F(Form1InputTest, SReloadsTheSoundWithoutEnding) {
  form.Volume = -769;
  // The new number differs from the old 7, so the log proves that start, volume and pan use the
  // number the load returned.
  fx.sound.loadResult = 8;
  form.TegoDDrw1_KeyDown(kS, 0);
  EXPECT_EQ(fx.sound.log, (Log{"FreeSound 7", "LoadSound /install/bubbles1.wav", "StartSound 8",
                               "SetSoundVolume 8 -769", "SetSoundPan 8 0"}));
  EXPECT_FALSE(Ended());
}

struct ClosingKeyCase {
  const char* what;
  int key;
  const char* mode;
  corv::saver::Int16 startupDone;
  int shift = 0;
};

// Makes GoogleTest print the case's name in a failure instead of its bytes.
void PrintTo(const ClosingKeyCase& c, std::ostream* os) { *os << c.what; }

class ClosingKeyTest : public Form1InputTest,
                       public ::testing::WithParamInterface<ClosingKeyCase> {};

TEST_P(ClosingKeyTest, SilencesFreesAndEnds) {
  const ClosingKeyCase& c = GetParam();
  form.PlacementMode = c.mode;
  form.StartupDone = c.startupDone;
  form.TegoDDrw1_KeyDown(c.key, c.shift);
  ASSERT_TRUE(Ended());
  // Guards the two reads below. More entries may follow; the order of the first two is what
  // counts.
  ASSERT_GE(fx.sound.log.size(), 2u);
  EXPECT_EQ(fx.sound.log[0], "StopAllSounds");
  EXPECT_EQ(fx.sound.log[1], "FreeSound 7");
}

// Codes are compared exactly: the lower-case character codes are not the letters' key codes.
INSTANTIATE_TEST_SUITE_P(
    AnyOtherCode, ClosingKeyTest,
    ::testing::Values(
        ClosingKeyCase{"LetterA", 'A', "", -1}, ClosingKeyCase{"LetterAWithShift", 'A', "", -1, 1},
        ClosingKeyCase{"Escape", 27, "", -1}, ClosingKeyCase{"Space", 32, "Save", -1},
        ClosingKeyCase{"CodeZero", 0, "", -1}, ClosingKeyCase{"LowerCaseZCode", 'z', "", -1},
        ClosingKeyCase{"NextToX", 89, "", -1}, ClosingKeyCase{"InCustomMode", 'A', "Custom", -1},
        ClosingKeyCase{"DuringGrace", 'A', "", 0},
        ClosingKeyCase{"CustomModeDuringGrace", 13, "Custom", 0}),
    [](const auto& info) { return std::string(info.param.what); });

// --- mouse buttons ---

TEST_F(Form1InputTest, MouseDownEndsInNormalModeWhateverButtonAndAlsoDuringGrace) {
  form.PlacementMode = "Save";
  // The grace holds back mouse moves but not buttons, so the display ends even though StartupDone
  // is 0.
  form.StartupDone = 0;
  form.TegoDDrw1_MouseDown(2, 0, 10, 10);
  EXPECT_TRUE(Ended());
}

TEST_F(Form1InputTest, MouseDownInCustomModeDoesNotEnd) {
  form.PlacementMode = "Custom";
  form.TegoDDrw1_MouseDown(1, 0, 10, 10);
  EXPECT_FALSE(Ended());
}

// --- mouse moves ---

struct SensCase {
  corv::saver::Int16 sens;
  int movesToEnd;  // 0: movement never ends it
};

void PrintTo(const SensCase& c, std::ostream* os) { *os << "MouseSens " << c.sens; }

class MouseSensTest : public Form1InputTest, public ::testing::WithParamInterface<SensCase> {};

TEST_P(MouseSensTest, CountedMovesWithinOneWindowEndAtMouseSens) {
  const SensCase& c = GetParam();
  AfterGrace(c.sens);
  for (int move = 1; move <= 200; ++move) {
    // Integer division makes the time run from 1000 to 1005 over the 200 moves, so the window
    // can't run out and reset the count.
    MoveAt(1000 + move / 40);  // every move within the first ten seconds
    if (Ended()) {
      EXPECT_EQ(move, c.movesToEnd);
      return;
    }
  }
  // Reached only if 200 moves did not end the display, which is right just for the cases with 0 or
  // a negative sensitivity.
  EXPECT_EQ(c.movesToEnd, 0) << "movement should have ended the screen saver";
}

INSTANTIATE_TEST_SUITE_P(Sensitivities, MouseSensTest,
                         ::testing::Values(SensCase{1, 1}, SensCase{6, 6}, SensCase{20, 20},
                                           SensCase{0, 0}, SensCase{-1, 0}),
                         [](const auto& info) {
                           const int sens = info.param.sens;
                           // Test names may not contain a minus sign, so -1 becomes "Minus1".
                           return (sens < 0 ? "Minus" : "") +
                                  std::to_string(sens < 0 ? -sens : sens);
                         });

// The move at 511 comes 11 seconds after the window opened, yet it counts as the second and ends
// the display. With the reset first, the count would not reach 2.
TEST_F(Form1InputTest, MoveAfterTheWindowRanOutIsCountedBeforeTheReset) {
  AfterGrace(2);
  MoveAt(500);
  MoveAt(511);
  EXPECT_TRUE(Ended());
}

TEST_F(Form1InputTest, RunOutWindowResetsAndTheNextMoveOpensANewOne) {
  // With 3 needed, the late second move doesn't end the display, so the reset becomes visible:
  // count 0 and window closed. The move at 511 doesn't open a new window itself; the one at 512
  // does.
  AfterGrace(3);
  MoveAt(500);
  MoveAt(511);
  EXPECT_EQ(form.MouseMoves, 0);
  EXPECT_FALSE(form.MouseWindowOpen);
  MoveAt(512);
  EXPECT_EQ(form.MouseMoves, 1);
  EXPECT_TRUE(form.MouseWindowOpen);
  EXPECT_EQ(form.MoveWindowStart, 512);
  MoveAt(522);  // exactly ten seconds on: still inside the window
  EXPECT_FALSE(Ended());
  MoveAt(522);
  EXPECT_TRUE(Ended());
}

TEST_F(Form1InputTest, MovesDuringTheGraceAreIgnored) {
  // With a sensitivity of 1, a single counted move during the grace would already end the display.
  form.MouseSens = 1;
  form.StartupDone = 0;
  for (int i = 0; i < 10; ++i) MoveAt(100 + i);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(form.MouseMoves, 0);
  EXPECT_FALSE(form.MouseWindowOpen);
  form.StartupDone = -1;
  MoveAt(111);
  EXPECT_TRUE(Ended());
}

TEST_F(Form1InputTest, WindowOpenedBeforeMidnightRunsOutTenSecondsLater) {
  constexpr double kMidnight = 86400;
  AfterGrace(20);
  MoveAt(kMidnight - 5.2);  // the window opens at the whole second, midnight - 5
  // Exactly ten seconds after the rounded start, so the move still counts as the second. The next
  // one, at 10.1 seconds, closes the window.
  MoveAt(kMidnight + 5);
  EXPECT_EQ(form.MouseMoves, 2);
  MoveAt(kMidnight + 5.1);
  EXPECT_EQ(form.MouseMoves, 0);
  EXPECT_FALSE(Ended());
}

TEST_F(Form1InputTest, MovesInCustomModeAreNeverCounted) {
  AfterGrace(1);
  form.PlacementMode = "Custom";
  for (int i = 0; i < 10; ++i) MoveAt(100 + i * 20);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(form.MouseMoves, 0);
  EXPECT_FALSE(form.MouseWindowOpen);
}

TEST_F(Form1InputTest, CountingResumesAfterZWhereItStopped) {
  AfterGrace(3);
  MoveAt(100);
  MoveAt(101);
  form.TegoDDrw1_KeyDown(kX, 0);
  MoveAt(102);
  MoveAt(103);
  form.TegoDDrw1_KeyDown(kZ, 0);
  // Custom mode freezes the count and the window's start instead of clearing them, so the move at
  // 104 is the third within the window that opened at 100.
  EXPECT_EQ(form.MouseMoves, 2);
  EXPECT_EQ(form.MoveWindowStart, 100);
  MoveAt(104);
  EXPECT_TRUE(Ended());
}

TEST_F(Form1InputTest, AFloodOfMovesNeverWrapsRoundToANegativeSensitivity) {
  AfterGrace(-1);
  // More moves than a 16-bit number can tell apart. A wrapping counter would pass through -1 and
  // match the sensitivity; this one stops at 32767. The time stands still so that no reset hides
  // the effect.
  for (int i = 0; i < 70000; ++i) MoveAt(100);
  EXPECT_FALSE(Ended());
  EXPECT_EQ(form.MouseMoves, 32767);
}

}  // namespace
