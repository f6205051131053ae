/*
 * Checks small engine rules by passing in plain values, such as tick counts, window sizes and
 * driver names, and comparing the results with worked answers. A schedule, pacer or cache keeps
 * state from call to call, so within a test the order of the calls is part of what is expected.
 * Times are made up rather than read from a clock; the thread test alone runs real threads, and
 * counts in atomics what they did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/FramePacer.h"
#include "engine/Letterbox.h"
#include "engine/RendererChoice.h"
#include "engine/SoundLevels.h"
#include "engine/TextCache.h"
#include "engine/TextLimits.h"
#include "engine/TimerSchedule.h"
#include "engine/VideoDrivers.h"
#include "engine/WorkThreads.h"

namespace corv::engine {
namespace {

using Timers = std::vector<FormTimer>;
constexpr FormTimer kTotal = FormTimer::TimerTotal;
constexpr FormTimer kFish = FormTimer::TimerFish;
constexpr FormTimer k2 = FormTimer::Timer2;
constexpr FormTimer kApp = FormTimer::TimerApp;

// The grid counts from the 5000 given to the constructor. The pass at 7500 takes the tick due at
// 7000, so 8000 fires again 500 ms later. At 64999 kApp has waited 59999 ms and stays out; one
// millisecond later it is due.
TEST(TimerSchedule, FiresEachTimerOnItsIntervalFromTheStart) {
  struct Pass {
    std::uint32_t now;
    Timers due;
  };
  const std::vector<Pass> passes = {
      {5000, {}},
      {5999, {}},
      {6000, {kTotal, kFish, k2}},
      {6000, {}},
      {6999, {}},
      {7500, {kTotal, kFish, k2}},
      {8000, {kTotal, kFish, k2}},
      {64999, {kTotal, kFish, k2}},
      {65000, {kTotal, kFish, k2, kApp}},
      {65001, {}},
      {66000, {kTotal, kFish, k2}},
  };
  // One schedule serves all the rows, so a row depends on those before it: the second 6000 is
  // empty because the first took the tick.
  TimerSchedule schedule(5000);
  for (const Pass& pass : passes) {
    EXPECT_EQ(schedule.TakeDue(pass.now), pass.due) << "at " << pass.now;
  }
}

TEST(TimerSchedule, FiresOnceAfterAStallAndKeepsItsGrid) {
  TimerSchedule schedule(0);
  // Three and a half seconds pass without a pass: one tick, the missed ones are dropped.
  EXPECT_EQ(schedule.TakeDue(3500), (Timers{kTotal, kFish, k2}));
  // The late tick does not move the grid: the next is due at 4000, where counting from the late
  // pass would give 4500.
  EXPECT_EQ(schedule.TakeDue(3500), Timers{});
  EXPECT_EQ(schedule.TakeDue(3999), Timers{});
  EXPECT_EQ(schedule.TakeDue(4000), (Timers{kTotal, kFish, k2}));
  EXPECT_EQ(schedule.TakeDue(4999), Timers{});
  // A stall past a whole minute brings TimerApp once as well.
  EXPECT_EQ(schedule.TakeDue(130000), (Timers{kTotal, kFish, k2, kApp}));
  EXPECT_EQ(schedule.TakeDue(130999), Timers{});
  EXPECT_EQ(schedule.TakeDue(131000), (Timers{kTotal, kFish, k2}));
  EXPECT_EQ(schedule.TakeDue(180000), (Timers{kTotal, kFish, k2, kApp}));
}

// The start lies 256 below 2^32, so start + 999 wraps round to 743, a smaller number than the
// start. The unsigned difference between the two still comes to 999.
TEST(TimerSchedule, KeepsItsIntervalsAcrossTheTickCountWrap) {
  const std::uint32_t start = 0xFFFFFF00u;
  TimerSchedule schedule(start);
  EXPECT_EQ(schedule.TakeDue(start + 999), Timers{});
  EXPECT_EQ(schedule.TakeDue(start + 1000), (Timers{kTotal, kFish, k2}));
  EXPECT_EQ(schedule.TakeDue(start + 1999), Timers{});
  EXPECT_EQ(schedule.TakeDue(start + 2000), (Timers{kTotal, kFish, k2}));
}

TEST(TimerSchedule, Intervals) {
  EXPECT_EQ(TimerSchedule::IntervalOf(kTotal), 1000u);
  EXPECT_EQ(TimerSchedule::IntervalOf(kFish), 1000u);
  EXPECT_EQ(TimerSchedule::IntervalOf(k2), 1000u);
  EXPECT_EQ(TimerSchedule::IntervalOf(kApp), 60000u);
}

// The smaller of the two scales is used and the space left over is halved. For 1920 x 1080 the
// scales are 2.4 and 1.8, so the frame becomes 1440 x 1080 and the 480 spare columns give x = 240.
TEST(Letterbox, FitsTheFrameWithItsAspectKept) {
  struct Case {
    int windowWidth, windowHeight;
    int x, y, width, height;
  };
  const std::vector<Case> cases = {
      {800, 600, 0, 0, 800, 600},       {1600, 1200, 0, 0, 1600, 1200},
      {1920, 1080, 240, 0, 1440, 1080}, {1280, 1024, 0, 32, 1280, 960},
      {1024, 768, 0, 0, 1024, 768},
  };
  for (const Case& c : cases) {
    const Letterbox box = FitFrame(c.windowWidth, c.windowHeight, 800, 600);
    EXPECT_EQ(box.x, c.x) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(box.y, c.y) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(box.width, c.width) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(box.height, c.height) << c.windowWidth << "x" << c.windowHeight;
  }
}

// The inverse of the fit, rounded down: window x 1679 lies 1439 pixels into a box 1440 wide, and
// 1439 x 800 / 1440 is 799.4, so 799. Window x 1700 would give 811 and is held to 799.
TEST(Letterbox, MapsWindowPixelsToFramePixels) {
  struct Case {
    int windowWidth, windowHeight, windowX, windowY;
    int frameX, frameY;
  };
  const std::vector<Case> cases = {
      {1920, 1080, 240, 0, 0, 0},
      {1920, 1080, 1679, 1079, 799, 599},
      {1920, 1080, 960, 540, 400, 300},
      {1024, 768, 512, 384, 400, 300},
      {800, 600, 17, 33, 17, 33},
      // In the black bars and outside the window: the nearest pixel on the frame's edge.
      {1920, 1080, 100, 540, 0, 300},
      {1920, 1080, 1700, 540, 799, 300},
      {1920, 1080, 1919, 1079, 799, 599},
      {1920, 1080, -5, -5, 0, 0},
      {1280, 1024, 640, 10, 400, 0},
      {1280, 1024, 640, 1020, 400, 599},
      {800, 600, 800, 600, 799, 599},
  };
  for (const Case& c : cases) {
    const FramePoint p =
        WindowToFrame(FitFrame(c.windowWidth, c.windowHeight, 800, 600), c.windowX, c.windowY);
    EXPECT_EQ(p.x, c.frameX) << c.windowX << "," << c.windowY << " in " << c.windowWidth;
    EXPECT_EQ(p.y, c.frameY) << c.windowX << "," << c.windowY << " in " << c.windowWidth;
  }
}

// Volumes above 0 give no gain, so 250 stays at the full 128. For -2000 the value is 12.8 and
// rounds up to 13.
TEST(SoundLevels, VolumeInHundredthsOfADecibelBecomesTheMixersLinearVolume) {
  struct Case {
    int volume;
    int mixer;
  };
  // 10^(v/2000) x 128, rounded.
  const std::vector<Case> cases = {{0, 128},   {250, 128}, {-100, 114}, {-600, 64}, {-2000, 13},
                                   {-2500, 7}, {-6000, 0}, {-10000, 0}, {-32768, 0}};
  for (const Case& c : cases) EXPECT_EQ(MixerVolume(c.volume, 128), c.mixer) << c.volume;
}

// A positive pan lowers the left channel, a negative one the right: 600 gives 255 x 10^(-0.3),
// about 127.8, hence 128. The lowest int is among the rows because it has no positive counterpart,
// and plainly negating it would overflow.
TEST(SoundLevels, PanLowersTheOtherChannel) {
  struct Case {
    int pan;
    int left, right;
  };
  const std::vector<Case> cases = {
      {0, 255, 255},    {600, 128, 255},      {-600, 255, 128},         {10000, 0, 255},
      {-10000, 255, 0}, {2000000000, 0, 255}, {-2147483647 - 1, 255, 0}};
  for (const Case& c : cases) {
    const PanLevels levels = PanToLevels(c.pan);
    EXPECT_EQ(levels.left, c.left) << c.pan;
    EXPECT_EQ(levels.right, c.right) << c.pan;
  }
}

TEST(TextLimits, SizesAreHeldToOneToFourHundredPixels) {
  EXPECT_EQ(ClampTextSize(-32768), 1);
  EXPECT_EQ(ClampTextSize(0), 1);
  EXPECT_EQ(ClampTextSize(1), 1);
  EXPECT_EQ(ClampTextSize(46), 46);
  EXPECT_EQ(ClampTextSize(400), 400);
  EXPECT_EQ(ClampTextSize(32767), 400);
}

// The budget is the frame width less x, so text starting left of the frame gets more than 800.
// Past the right edge it is 0, not negative, and far to the left it stops at 1600.
TEST(TextLimits, WidthBudgetReachesTheRightEdgeOnly) {
  EXPECT_EQ(TextWidthBudget(0, 800), 800);
  EXPECT_EQ(TextWidthBudget(100, 800), 700);
  EXPECT_EQ(TextWidthBudget(799, 800), 1);
  EXPECT_EQ(TextWidthBudget(800, 800), 0);
  EXPECT_EQ(TextWidthBudget(2147483647, 800), 0);
  EXPECT_EQ(TextWidthBudget(-300, 800), 1100);
  EXPECT_EQ(TextWidthBudget(-2147483647 - 1, 800), 1600);
}

TEST(TextLimits, Utf8PrefixKeepsWholeCharacters) {
  // The characters take 1, 2, 3 and 1 bytes, so the prefixes end at 1, 3, 6 and 7. The literal is
  // split because a hex escape takes in the hex digits after it, and b is one.
  const std::string text =
      "a\xC3\xA9\xE2\x82\xAC"
      "b";  // a, e acute, euro sign, b
  EXPECT_EQ(Utf8PrefixBytes(text, 0), 0u);
  EXPECT_EQ(Utf8PrefixBytes(text, 1), 1u);
  EXPECT_EQ(Utf8PrefixBytes(text, 2), 3u);
  EXPECT_EQ(Utf8PrefixBytes(text, 3), 6u);
  EXPECT_EQ(Utf8PrefixBytes(text, 4), 7u);
  EXPECT_EQ(Utf8PrefixBytes(text, 99), 7u);
  // Continuation bytes without a lead byte count together as one character, so the cut falls
  // before the x.
  EXPECT_EQ(Utf8PrefixBytes("\x80\x80x", 1), 2u);
}

TextKey Key(const std::string& text) { return TextKey{"Arial", 46, 0, text, 255, 700}; }

TEST(TextCache, KeepsATextDrawnEveryFrame) {
  TextCache<int> cache(8);
  cache.Insert(Key("Monday"), 1);
  for (int frame = 0; frame < 5; ++frame) {
    ASSERT_NE(cache.Find(Key("Monday")), nullptr) << frame;
    cache.EndFrame();
  }
  EXPECT_EQ(*cache.Find(Key("Monday")), 1);
}

// Inserting counts as a use in its frame: the second text outlives EndFrame without a lookup,
// while the first goes because this frame did not touch it.
TEST(TextCache, DropsATextAFrameDidNotDraw) {
  TextCache<int> cache(8);
  cache.Insert(Key("12:00:00"), 1);
  cache.EndFrame();
  cache.Insert(Key("12:00:01"), 2);
  cache.EndFrame();
  EXPECT_EQ(cache.Find(Key("12:00:00")), nullptr);
  EXPECT_NE(cache.Find(Key("12:00:01")), nullptr);
  EXPECT_EQ(cache.Size(), 1u);
}

// Starting again from the stored key before each change makes a miss the work of one field alone.
TEST(TextCache, EveryPartOfTheKeyCounts) {
  TextCache<int> cache(16);
  cache.Insert(Key("x"), 1);
  TextKey other = Key("x");
  other.colour = 0;
  EXPECT_EQ(cache.Find(other), nullptr);
  other = Key("x");
  other.size = 17;
  EXPECT_EQ(cache.Find(other), nullptr);
  other = Key("x");
  other.width = 100;
  EXPECT_EQ(cache.Find(other), nullptr);
  other = Key("x");
  other.style = 1;
  EXPECT_EQ(cache.Find(other), nullptr);
  other = Key("x");
  other.font = "Verdana";
  EXPECT_EQ(cache.Find(other), nullptr);
  EXPECT_NE(cache.Find(Key("x")), nullptr);
}

TEST(TextCache, HoldsNoMoreThanItsCapacityWithinOneFrame) {
  TextCache<int> cache(3);
  for (int i = 0; i < 10; ++i) cache.Insert(Key(std::to_string(i)), i);
  EXPECT_EQ(cache.Size(), 3u);
  EXPECT_EQ(cache.Find(Key("0")), nullptr);
  EXPECT_NE(cache.Find(Key("9")), nullptr);
}

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

// NextFlip takes the present time and returns when to show the frame. At 50 the flip due at 48 is
// 2 ms late, and the next stays at 64 rather than 66; at 200 the one due at 80 is 120 ms late, so
// the count restarts and gives 216.
TEST(FramePacer, SpacesFlipsOnePeriodApart) {
  FramePacer pacer(milliseconds(16));
  const Clock::time_point t0 = Clock::time_point() + milliseconds(1000);
  EXPECT_EQ(pacer.NextFlip(t0), t0);
  EXPECT_EQ(pacer.NextFlip(t0 + milliseconds(3)), t0 + milliseconds(16));
  EXPECT_EQ(pacer.NextFlip(t0 + milliseconds(20)), t0 + milliseconds(32));
  // A little late: shown at once, and the cadence holds.
  EXPECT_EQ(pacer.NextFlip(t0 + milliseconds(50)), t0 + milliseconds(50));
  EXPECT_EQ(pacer.NextFlip(t0 + milliseconds(60)), t0 + milliseconds(64));
  // Far behind: shown at once, and the cadence starts afresh from there.
  EXPECT_EQ(pacer.NextFlip(t0 + milliseconds(200)), t0 + milliseconds(200));
  EXPECT_EQ(pacer.NextFlip(t0 + milliseconds(201)), t0 + milliseconds(216));
}

// The cast to microseconds cuts 16666.67 down to 16666. A rate of 0 is paced as 60.
TEST(FramePacer, PeriodFollowsTheRefreshRate) {
  using std::chrono::microseconds;
  EXPECT_EQ(std::chrono::duration_cast<microseconds>(FramePacer::PeriodForRate(60)).count(), 16666);
  EXPECT_EQ(std::chrono::duration_cast<microseconds>(FramePacer::PeriodForRate(0)).count(), 16666);
  EXPECT_EQ(std::chrono::duration_cast<microseconds>(FramePacer::PeriodForRate(75)).count(), 13333);
}

// The AMD name mentions LLVM although it is hardware, so that word alone must not decide. An empty
// name counts as software.
TEST(RendererChoice, SoftwareRasterisersAreRecognised) {
  EXPECT_TRUE(IsSoftwareRasteriser("llvmpipe (LLVM 15.0.6, 256 bits)"));
  EXPECT_TRUE(IsSoftwareRasteriser("softpipe"));
  EXPECT_TRUE(IsSoftwareRasteriser("Mesa X11 swrast"));
  EXPECT_TRUE(IsSoftwareRasteriser("Software Rasterizer"));
  EXPECT_TRUE(IsSoftwareRasteriser(""));
  EXPECT_FALSE(IsSoftwareRasteriser("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
  EXPECT_FALSE(IsSoftwareRasteriser("NVIDIA GeForce GTX 1060/PCIe/SSE2"));
  EXPECT_FALSE(IsSoftwareRasteriser("AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)"));
}

TEST(VideoDrivers, OnlyDriversThatShowToAPersonCountUnlessAskedForByName) {
  struct Case {
    const char* driver;
    const char* requested;
    bool counts;
  };
  // Names match without regard to case. The request is a comma-separated list compared by whole
  // names, so offscreen2 does not ask for offscreen.
  const std::vector<Case> cases = {
      {"x11", "", true},
      {"wayland", "", true},
      {"X11", "", true},
      {"offscreen", "", false},  // SDL's fall-back when no window system answers
      {"dummy", "", false},
      {"KMSDRM", "", false},
      {"", "", false},
      {"dummy", "dummy", true},  // tests choose it on purpose
      {"offscreen", "x11,OFFSCREEN", true},
      {"offscreen", "x11,wayland", false},
      {"offscreen", "offscreen2", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountsAsDisplay(c.driver, c.requested), c.counts)
        << c.driver << " asked for '" << c.requested << "'";
  }
}

// Every task posted runs before the threads go, never more of them at once than allowed, and
// threads start again for tasks posted after the first ones ran out.
TEST(WorkThreads, RunsEveryTaskOnAtMostItsThreads) {
  std::atomic<int> done = 0, running = 0, most = 0;
  const auto task = [&] {
    const int now = ++running;
    int seen = most.load();
    // Raises most to now without a lock. If another thread got in first, the failed exchange loads
    // its value into seen, and the loop ends once that is no smaller than now.
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    --running;
    ++done;
  };
  {
    WorkThreads threads(3);
    for (int i = 0; i < 60; ++i) threads.Post(task);
    while (done < 60) std::this_thread::yield();
    // Nothing waits for these: leaving the block has to finish them, or done would fall short of
    // 80.
    for (int i = 0; i < 20; ++i) threads.Post(task);
  }
  EXPECT_EQ(done, 80);
  EXPECT_LE(most, 3);
  EXPECT_GE(most, 2) << "the tasks ran side by side";
  EXPECT_GE(WorkThreads::Within(4), 1u);
  EXPECT_LE(WorkThreads::Within(4), 4u);
}

}  // namespace
}  // namespace corv::engine
