/*
 * Calls the form's two one-second timer handlers directly, so that no real time passes, and
 * watches the creatures' state fields. TimerTotal_Timer counts the seconds, ends the start grace
 * and lets creatures out for the first time; TimerFish_Timer counts the rest of those that are
 * away and lets them out again. In these fields -1 stands for yes and 0 for no, so Waiting at 0
 * means the creature is out. Form_Load is never called: the fixture sets the fields that the
 * handlers need.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"
#include "saver/Scene.h"
#include "settings/Schema.h"

namespace corv::testing {
namespace {

using saver::Int16;
using saver::kDolphin, saver::kFish1, saver::kFish2, saver::kFish3, saver::kFish4, saver::kFish5,
    saver::kFish6, saver::kFish7, saver::kFish8, saver::kFish9, saver::kShark, saver::kTurtle;

// The window as its load leaves it, with the first-run rests, right after the first frame.
class TimersTest : public ::testing::Test {
 protected:
  TimersTest() {
    for (int c = kFish1; c <= kTurtle; ++c) {
      const std::string_view freq =
          settings::FirstRunValue("Fish", saver::RowOf(c).keys.freq).value;
      form.Creature[c].Freq = static_cast<Int16>(std::stoi(std::string(freq)));
      // The first fish is out from the start, which is why the loops over first appearances begin
      // at the second.
      form.Creature[c].Waiting = c == kFish1 ? 0 : -1;
    }
    form.Creature[kFish8].Behaviour = 1;
    form.Creature[kFish9].Behaviour = 1;
    // The start counts shorten the first rest: dark fish 2 rests 40 seconds and starts at 34, so
    // it appears after 6.
    const Int16 darkWaiting[] = {0, -1, -1, -1, -1}, darkRested[] = {0, 34, 31, 24, 17};
    for (int k = 1; k <= 5; ++k) {
      form.Creature[saver::DarkFish(k)].Waiting = darkWaiting[k - 1];
      form.Creature[saver::DarkFish(k)].RestCount = darkRested[k - 1];
    }
  }

  // One pass stands for one second. The total runs first, so a creature it lets out is no longer
  // waiting when the rests are counted.
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      form.TimerTotal_Timer();
      form.TimerFish_Timer();
    }
  }

  // A creature that has just left the screen, as the creature cycle leaves it.
  void Leave(int creature) {
    form.Creature[creature].Waiting = -1;
    form.Creature[creature].RestCount = 0;
  }

  Form1Fixture fx;
  saver::Form1 form{fx.Services()};
};

TEST_F(TimersTest, CreaturesFirstAppearAtTheirSeconds) {
  std::map<int, int> cameOut;
  for (int second = 1; second <= 30; ++second) {
    Seconds(1);
    for (int c = kFish2; c <= kTurtle; ++c) {
      // Only the first sighting is kept; a creature that stays out would otherwise overwrite its
      // second on each pass.
      if (form.Creature[c].Waiting == 0 && !cameOut.count(c)) cameOut[c] = second;
    }
  }
  const std::map<int, int> want{{kFish2, 3},  {kDolphin, 4}, {kFish8, 6},  {kFish3, 8},
                                {kTurtle, 8}, {kFish4, 13},  {kFish9, 14}, {kFish5, 18},
                                {kShark, 18}, {kFish6, 23},  {kFish7, 27}};
  EXPECT_EQ(cameOut, want);
}

TEST_F(TimersTest, FirstAppearanceLeavesTheRestCountAlone) {
  // The next tick is second 3, when the second fish first appears. Unlike the end of a rest, this
  // release does not reset the count.
  form.TotalSeconds = 2;
  form.Creature[kFish2].RestCount = 2;
  form.TimerTotal_Timer();
  EXPECT_EQ(form.Creature[kFish2].Waiting, 0);
  EXPECT_EQ(form.Creature[kFish2].RestCount, 2);
}

TEST_F(TimersTest, StartGraceEndsAtTheFifthSecond) {
  std::vector<Int16> done;
  for (int second = 1; second <= 6; ++second) {
    form.TimerTotal_Timer();
    done.push_back(form.StartupDone);
  }
  EXPECT_EQ(done, (std::vector<Int16>{0, 0, 0, 0, -1, -1}));
}

TEST_F(TimersTest, SecondsStartOverPastTheBoundAndAppearancesFireAgain) {
  // The bound itself is still reached and the tick after it gives 0, well before a 32-bit integer
  // would overflow at 2147483647. The start grace stays over, but three ticks later the second
  // fish is let out again.
  form.TotalSeconds = 2147399999;
  form.TimerTotal_Timer();
  EXPECT_EQ(form.TotalSeconds, 2147400000);
  form.TimerTotal_Timer();
  EXPECT_EQ(form.TotalSeconds, 0);
  EXPECT_EQ(form.StartupDone, -1);
  form.TimerTotal_Timer();
  form.TimerTotal_Timer();
  EXPECT_EQ(form.Creature[kFish2].Waiting, -1);
  form.TimerTotal_Timer();
  EXPECT_EQ(form.Creature[kFish2].Waiting, 0);
}

// Each creature rests exactly its own number of seconds.
TEST_F(TimersTest, RestEndsWhenTheCountEqualsItsFrequency) {
  // The last first appearance is at second 27. Waiting until 30 keeps those releases from cutting
  // a rest short.
  Seconds(30);
  form.Creature[kFish5].Freq = 25;
  form.Creature[kFish6].Freq = 40;
  Leave(kFish5);
  Leave(kFish6);
  Seconds(24);
  EXPECT_EQ(form.Creature[kFish5].Waiting, -1);
  EXPECT_EQ(form.Creature[kFish5].RestCount, 24);
  Seconds(1);
  EXPECT_EQ(form.Creature[kFish5].Waiting, 0);
  EXPECT_EQ(form.Creature[kFish5].RestCount, 0);
  EXPECT_EQ(form.Creature[kFish6].Waiting, -1);
  // 25 + 14 = 39 seconds, one short of the 40 this fish rests.
  Seconds(14);
  EXPECT_EQ(form.Creature[kFish6].Waiting, -1);
  Seconds(1);
  EXPECT_EQ(form.Creature[kFish6].Waiting, 0);
  // A swimming creature's count does not move.
  Seconds(3);
  EXPECT_EQ(form.Creature[kFish5].RestCount, 0);
}

TEST_F(TimersTest, ReleaseEndsTheBottomFishPause) {
  Seconds(30);
  for (int fish : {kFish8, kFish9}) {
    form.Creature[fish].Paused = -1;
    Leave(fish);
  }
  // Both fish rest 25 seconds by their first-run settings, so the pause holds through second 24
  // and ends with the release.
  Seconds(24);
  EXPECT_EQ(form.Creature[kFish8].Paused, -1);
  Seconds(1);
  EXPECT_EQ(form.Creature[kFish8].Paused, 0);
  EXPECT_EQ(form.Creature[kFish9].Paused, 0);
  // While it swims, the pause is the mover's business.
  form.Creature[kFish8].Paused = -1;
  Seconds(5);
  EXPECT_EQ(form.Creature[kFish8].Paused, -1);
}

// A week of seconds: a creature with no positive rest stays away for good and its count
// stops at the top of its 16-bit range.
TEST_F(TimersTest, NoPositiveFrequencyKeepsACreatureAwayForAWeek) {
  Seconds(30);
  form.Creature[kFish3].Freq = 0;
  form.Creature[kShark].Freq = -5;
  Leave(kFish3);
  Leave(kShark);
  bool everBack = false;
  // 604800 seconds. The count reaches 32767 after about nine hours; if it wrapped, it would turn
  // negative, pass -5 and 0, and release the creatures.
  for (int second = 0; second < 7 * 24 * 3600; ++second) {
    Seconds(1);
    everBack = everBack || form.Creature[kFish3].Waiting == 0 || form.Creature[kShark].Waiting == 0;
  }
  EXPECT_FALSE(everBack);
  EXPECT_EQ(form.Creature[kFish3].RestCount, 32767);
  EXPECT_EQ(form.Creature[kShark].RestCount, 32767);
  EXPECT_EQ(form.TotalSeconds, 30 + 7 * 24 * 3600);
}

TEST_F(TimersTest, ARestOfTheTopCountStillEnds) {
  form.Creature[kTurtle].Freq = 32767;
  // Two ticks below the top: the first gives 32766 and the second 32767, which must still be
  // compared with the frequency although the count can go no higher.
  form.Creature[kTurtle].RestCount = 32765;
  form.TimerFish_Timer();
  EXPECT_EQ(form.Creature[kTurtle].Waiting, -1);
  form.TimerFish_Timer();
  EXPECT_EQ(form.Creature[kTurtle].Waiting, 0);
}

TEST_F(TimersTest, DarkFishFirstAppearAfterTheirStartCounts) {
  std::map<int, int> cameOut;
  for (int second = 1; second <= 30; ++second) {
    // Only this handler runs, so the dark fish's first appearance does not depend on the total
    // seconds.
    form.TimerFish_Timer();
    for (int k = 2; k <= 5; ++k) {
      if (form.Creature[saver::DarkFish(k)].Waiting == 0 && !cameOut.count(k)) cameOut[k] = second;
    }
  }
  // Rest period minus start count: 40 - 34, 43 - 31, 47 - 24 and 45 - 17.
  EXPECT_EQ(cameOut, (std::map<int, int>{{2, 6}, {3, 12}, {4, 23}, {5, 28}}));
  EXPECT_EQ(form.Creature[saver::DarkFish(1)].Waiting, 0);
}

TEST_F(TimersTest, DarkFishRestTheirFixedPeriods) {
  // Entry 0 is unused, so that the index is the dark fish's number. No frequency is set, because
  // these periods do not come from the settings.
  const int rest[6] = {0, 45, 40, 43, 47, 45};
  for (int k = 1; k <= 5; ++k) {
    form.Creature[saver::DarkFish(k)].Waiting = -1;
    form.Creature[saver::DarkFish(k)].RestCount = 0;
  }
  for (int second = 1; second <= 50; ++second) {
    form.TimerFish_Timer();
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(form.Creature[saver::DarkFish(k)].Waiting, second >= rest[k] ? 0 : -1)
          << "dark fish " << k << " at " << second;
    }
  }
}

TEST_F(TimersTest, BehaviourCountRunsOneToFiveThenZero) {
  form.Creature[kFish9].Waiting = 0;  // counted whether the fish swims or waits
  std::vector<Int16> fish8, fish9;
  for (int second = 0; second < 8; ++second) {
    form.TimerFish_Timer();
    fish8.push_back(form.Creature[kFish8].BehaviourCount);
    fish9.push_back(form.Creature[kFish9].BehaviourCount);
  }
  // The sixth tick gives 0, not 1, so a full round takes six seconds. One fish is waiting and the
  // other is out, yet both counts agree.
  const std::vector<Int16> want{1, 2, 3, 4, 5, 0, 1, 2};
  EXPECT_EQ(fish8, want);
  EXPECT_EQ(fish9, want);
}

}  // namespace
}  // namespace corv::testing
