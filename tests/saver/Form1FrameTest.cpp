/*
 * Checks what one call of TegoDDrw1_Frame draws and in which order, by comparing the fake engine's
 * log with expected lines. FrameScene supplies a window with everything off, so most tests switch
 * on a single thing and expect the water, that thing and the flip; EverythingOn does the reverse
 * for the full layer order. The log grows from frame to frame, so a test that looks at a later
 * frame by position or count clears it first. Font weights don't appear in the log, which is why
 * one test puts a recorder between the window and the fake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form1FrameScene.h"

namespace corv::testing {
namespace {

using saver::kDolphin, saver::kFish1, saver::kFish2, saver::kFish3, saver::kFish4, saver::kFish5,
    saver::kFish6, saver::kFish7, saver::kFish8, saver::kFish9, saver::kShark, saver::kTurtle;
namespace n = sprite_no;

std::string Draw(int sprite) { return "DrawSprite " + std::to_string(sprite); }

class FrameTest : public FrameScene {
 protected:
  // Everything switched on, every creature and dark fish swimming in mid-screen, so no
  // block moves anything off stage during the frame.
  void EverythingOn() {
    // AllSwitches covers neither the bottom strips nor the texts and modes, so those are set one
    // by one below.
    AllSwitches(1);
    // Any value but "6" makes the frame draw the wall.
    form.Bottom = "1";
    for (int i = 1; i <= 6; ++i) form.OBottom[i] = -1;
    for (int c = kFish1; c <= kTurtle; ++c) Swim(c, 400, 300);
    for (int k = 1; k <= 5; ++k) {
      // Dark fish have no part in the Show loop of AllSwitches, so here they are released by
      // clearing Waiting and placed apart from the creatures, at y 100 instead of 300.
      form.Creature[saver::DarkFish(k)].Waiting = 0;
      Place(form.Creature[saver::DarkFish(k)].Sprite, 400, 100);
    }
    form.Message = "Hello";
    form.FontSizeMsg = 14;
    form.PlacementMode = "Custom";
    form.SelectedName = "Castle";
    form.CalPos = 0;
  }
};

// The whole log is compared, so an extra, missing or misplaced call fails the test. A later line
// is drawn over an earlier one, which makes this list the stacking order of the scene.
TEST_F(FrameTest, DrawsEveryLayerBackToFrontAndFlipsLast) {
  EverythingOn();
  form.TegoDDrw1_Frame();

  std::vector<std::string> want{Draw(n::kWater)};
  for (int k = 1; k <= 5; ++k) want.push_back(Draw(n::DarkFish(k)));
  // The message is drawn once, but the mode title and the selected object are drawn twice: first
  // in colour 0, then 2 pixels higher in colour 65535, so the first copy shows as a shadow. Both
  // copies set the font again.
  for (const char* line :
       {"SetTextFont Arial 14", "DrawText Hello 100 1 65535",  //
        "SetTextFont Arial 46", "DrawText Custom Mode 225 4 0", "SetTextFont Arial 46",
        "DrawText Custom Mode 225 2 65535", "SetTextFont Arial 24",
        "DrawText Selected Object: Castle 225 42 0", "SetTextFont Arial 24",
        "DrawText Selected Object: Castle 225 40 65535", "SetTextFont Arial 18",
        "DrawText Press the 'z' key to exit custom mode 225 65 0", "SetTextFont Arial 20",
        "DrawText Caution: Do not move completely off the screen! 225 84 16777215"}) {
    want.push_back(line);
  }
  for (int s : {n::DarkCliff(1),
                n::DarkCliff(2),
                n::DarkCliff(3),
                n::kCity,
                n::kPyramid,
                n::kHorse,
                n::kRome,
                n::kLiberty,
                n::kStatue1,
                n::kColumns,
                n::kStatue2,
                n::kWall,
                n::Creature(kShark),
                n::Creature(kTurtle),
                n::Creature(kDolphin),
                n::kCastle,
                n::kLighthouse2,
                n::kLightHouse,
                n::kAnchor,
                n::kTreasure}) {
    want.push_back(Draw(s));
  }
  // The 14 corals are split into two groups of seven. This group lies behind six of the fish, the
  // other one in front of them and of the bottom strips.
  for (int i : {1, 4, 5, 7, 8, 9, 10}) want.push_back(Draw(n::Coral(i)));
  for (int c : {kFish1, kFish3, kFish4, kFish5, kFish6, kFish7}) {
    want.push_back(Draw(n::Creature(c)));
  }
  // Cliff 2 comes after 4, so the order is not that of the numbers.
  for (int i : {1, 3, 4, 2, 5}) want.push_back(Draw(n::Cliff(i)));
  for (int i = 1; i <= 6; ++i) want.push_back(Draw(n::Bottom(i)));
  for (int i : {6, 2, 3, 11, 12, 13, 14}) want.push_back(Draw(n::Coral(i)));
  want.push_back(Draw(n::kTotem));
  // Sprite 1 is the calendar's shell. Its texts follow at once, so the bubbles and the last three
  // fish can pass over the calendar.
  for (const char* line :
       {"DrawSprite 1", "SetTextFont Arial 46", "DrawText 18 15 37 0", "SetTextFont Arial 46",
        "DrawText 18 14 36 255", "SetTextFont Arial 13", "DrawText Friday 10 30 0",
        "SetTextFont Arial 14", "DrawText 17:50:29 9 20 16711680", "SetTextFont Arial 17",
        "DrawText Dec 24 5 0"}) {
    want.push_back(line);
  }
  for (int i = 1; i <= 150; ++i) want.push_back(Draw(n::Bubble2(i)));
  for (int i = 1; i <= 150; ++i) want.push_back(Draw(n::Bubble4(i)));
  for (int i = 1; i <= 100; ++i) want.push_back(Draw(n::Bubble6(i)));
  want.push_back(Draw(n::kBigBubble1));
  want.push_back(Draw(n::kBigBubble2));
  // These three fish are drawn after the bubbles and so swim in front of everything else.
  for (int c : {kFish2, kFish8, kFish9}) want.push_back(Draw(n::Creature(c)));
  want.push_back("FlipScreen");

  EXPECT_EQ(fx.sprites.log, want);
}

// Only exactly 1 switches an object on; what the control box never writes counts as off.
class SwitchValueTest : public FrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(SwitchValueTest, DrawsOnlyTheWaterWhenNoSwitchIsOne) {
  // Starting from the full scene leaves the creatures and dark fish swimming on stage, so it is
  // the switches alone that keep them from being drawn. AllSwitches must come second, because
  // EverythingOn sets each Show to 1.
  EverythingOn();
  AllSwitches(static_cast<saver::Int16>(GetParam()));
  form.Bottom = "6";
  for (int i = 1; i <= 6; ++i) form.OBottom[i] = 0;
  form.PlacementMode = "";
  form.TegoDDrw1_Frame();
  EXPECT_EQ(fx.sprites.log, (std::vector<std::string>{Draw(n::kWater), "FlipScreen"}));
}

// The value -1 matters most here: it turns a bottom strip on, yet leaves these switches off.
INSTANTIATE_TEST_SUITE_P(OffValues, SwitchValueTest, ::testing::Values(0, 2, -1));

// Unlike the switches that need exactly 1, a strip is drawn for -1 as well as for 1. Strips 2 and
// 5 also show that each has its own flag.
TEST_F(FrameTest, BottomStripShowsForAnyTrueValue) {
  form.OBottom[2] = -1;
  form.OBottom[5] = 1;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(fx.sprites.log, (std::vector<std::string>{Draw(n::kWater), Draw(n::Bottom(2)),
                                                      Draw(n::Bottom(5)), "FlipScreen"}));
}

// `first` is the log line that the frame must start with for this water type.
struct WaterCase {
  const char* waterType;
  const char* first;
};

// GoogleTest prints parameters through this operator, so a failure names the water type instead of
// showing raw bytes.
std::ostream& operator<<(std::ostream& os, const WaterCase& c) {
  return os << "WaterType \"" << c.waterType << "\"";
}

class WaterTypeTest : public FrameTest, public ::testing::WithParamInterface<WaterCase> {};

TEST_P(WaterTypeTest, StartsTheFrameWithWaterOrBlack) {
  form.WaterType = GetParam().waterType;
  form.TegoDDrw1_Frame();
  // The scene is otherwise off, so the log holds the background and the flip. The assertion also
  // protects the access to the front element.
  ASSERT_EQ(fx.sprites.log.size(), 2u);
  EXPECT_EQ(fx.sprites.log.front(), GetParam().first);
  // The conversion to std::string makes this compare the text; two char pointers would compare
  // addresses. Type "2" expects no water at all, the others expect it exactly once.
  EXPECT_EQ(Draws(n::kWater), std::string(GetParam().first) == "ClearScreen 0" ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Types, WaterTypeTest,
                         ::testing::Values(WaterCase{"2", "ClearScreen 0"},
                                           WaterCase{"1", "DrawSprite 2"},
                                           WaterCase{"3", "DrawSprite 2"},
                                           WaterCase{"", "DrawSprite 2"}));

TEST_F(FrameTest, WallIsDrawnUnlessBottomIsSix) {
  for (const char* bottom : {"1", "5", "0", "7"}) {
    // Draws counts over the whole log, so without clearing it the second value would already give
    // 2.
    fx.sprites.log.clear();
    form.Bottom = bottom;
    form.TegoDDrw1_Frame();
    EXPECT_EQ(Draws(n::kWall), 1) << bottom;
  }
  fx.sprites.log.clear();
  form.Bottom = "6";
  form.TegoDDrw1_Frame();
  EXPECT_EQ(Draws(n::kWall), 0);
}

// The first frame turns 7 into 0 and clears its own flag; the second one then has to leave 3
// untouched.
TEST_F(FrameTest, FirstFrameZeroesTheSecondsOnce) {
  form.FirstFrame = -1;
  form.TotalSeconds = 7;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(form.TotalSeconds, 0);
  EXPECT_EQ(form.FirstFrame, 0);
  form.TotalSeconds = 3;
  form.TegoDDrw1_Frame();
  EXPECT_EQ(form.TotalSeconds, 3);
}

TEST_F(FrameTest, EmptyTextsAreStillDrawn) {
  form.ShowMessage = 1;
  form.FontSizeMsg = 300;
  form.PlacementMode = "Custom";
  form.TegoDDrw1_Frame();
  const auto& log = fx.sprites.log;
  // Entry 0 is the water and entries 1 and 2 are the message. The overlay starts at 3 with two
  // pairs for the mode title, which puts the first text for the selected object at 8.
  EXPECT_EQ(log[1], "SetTextFont Arial 300");
  EXPECT_EQ(log[2], "DrawText  100 1 65535");
  EXPECT_EQ(log[8], "DrawText Selected Object:  225 42 0");
}

TEST_F(FrameTest, PlacementModeOtherThanCustomShowsNoOverlay) {
  // The comparison with "Custom" respects case, so this spelling counts as another mode.
  form.PlacementMode = "custom";
  form.TegoDDrw1_Frame();
  EXPECT_EQ(fx.sprites.log, (std::vector<std::string>{Draw(n::kWater), "FlipScreen"}));
}

// One value of CalPos with the texts expected for it, in drawing order. An empty list stands for a
// corner without texts.
struct CornerCase {
  int calPos;
  std::vector<std::string> texts;
};

std::ostream& operator<<(std::ostream& os, const CornerCase& c) {
  return os << "CalPos " << c.calPos;
}

class CalendarTest : public FrameTest, public ::testing::WithParamInterface<CornerCase> {};

// The shell, then the five texts at the corner's places; any other corner draws the shell alone.
TEST_P(CalendarTest, DrawsTheShellAndTheTextsOfItsCorner) {
  form.Calendar = 1;
  form.CalPos = static_cast<saver::Int16>(GetParam().calPos);
  form.TegoDDrw1_Frame();
  std::vector<std::string> want{Draw(n::kWater), Draw(n::kShell)};
  // One font size for each text: the day number twice, then weekday, time and month. The day is
  // drawn in colour 0 and again one pixel up and to the left in colour 255, such as at 15, 37 and
  // then 14, 36.
  const int sizes[5] = {46, 46, 13, 14, 17};
  // The loop runs over the texts, not the sizes, so an empty list adds no font lines either.
  for (std::size_t i = 0; i < GetParam().texts.size(); ++i) {
    want.push_back("SetTextFont Arial " + std::to_string(sizes[i]));
    want.push_back(GetParam().texts[i]);
  }
  want.push_back("FlipScreen");
  EXPECT_EQ(fx.sprites.log, want);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, CalendarTest,
    ::testing::Values(
        CornerCase{0,
                   {"DrawText 18 15 37 0", "DrawText 18 14 36 255", "DrawText Friday 10 30 0",
                    "DrawText 17:50:29 9 20 16711680", "DrawText Dec 24 5 0"}},
        CornerCase{1,
                   {"DrawText 18 15 544 0", "DrawText 18 14 543 255", "DrawText Friday 10 536 0",
                    "DrawText 17:50:29 9 526 16711680", "DrawText Dec 25 511 0"}},
        CornerCase{2,
                   {"DrawText 18 741 38 0", "DrawText 18 740 37 255", "DrawText Friday 734 31 0",
                    "DrawText 17:50:29 734 21 16711680", "DrawText Dec 751 6 0"}},
        CornerCase{3,
                   {"DrawText 18 741 543 0", "DrawText 18 740 542 255", "DrawText Friday 735 536 0",
                    "DrawText 17:50:29 732 526 16711680", "DrawText Dec 750 509 0"}},
        CornerCase{4, {}}, CornerCase{-1, {}}));

TEST_F(FrameTest, CalendarReadsTheClockAtEveryFrame) {
  form.Calendar = 1;
  form.CalPos = 0;
  form.TegoDDrw1_Frame();
  // The order in the fake is weekday, day, month, time, which differs from the order in which the
  // frame draws them.
  fx.calendar.texts = {"Saturday", "19", "Dec", "0:00:01"};
  fx.sprites.log.clear();
  form.TegoDDrw1_Frame();
  const auto& log = fx.sprites.log;
  // After the water and the shell, fonts and texts alternate, so the texts of the calendar sit at
  // the odd entries from 3 on.
  EXPECT_EQ(log[3], "DrawText 19 15 37 0");
  EXPECT_EQ(log[7], "DrawText Saturday 10 30 0");
  EXPECT_EQ(log[9], "DrawText 0:00:01 9 20 16711680");
}

// Records the weight that every SetTextFont passes, and keeps the rest in the fake.
class WeightRecorder final : public engine::SpriteEngine {
 public:
  // Keeps a reference, so the fake must outlive the recorder. Calls are passed on unchanged and
  // land in the fake's log as usual.
  explicit WeightRecorder(FakeSpriteEngine& fake) : fake_(fake) {}
  bool OpenDisplay(int w, int h, int b, std::string_view u) override {
    return fake_.OpenDisplay(w, h, b, u);
  }
  int CreateSprite() override { return fake_.CreateSprite(); }
  void LoadSpriteFrame(int s, int f, std::string_view p, int k) override {
    fake_.LoadSpriteFrame(s, f, p, k);
  }
  void SetSpriteFrame(int s, int f) override { fake_.SetSpriteFrame(s, f); }
  void SetSpriteRate(int s, int r) override { fake_.SetSpriteRate(s, r); }
  bool FrameDue(int s) override { return fake_.FrameDue(s); }
  void NextFrame(int s) override { fake_.NextFrame(s); }
  void SetSpriteX(int s, int v) override { fake_.SetSpriteX(s, v); }
  void SetSpriteY(int s, int v) override { fake_.SetSpriteY(s, v); }
  void MoveSpriteX(int s, int d) override { fake_.MoveSpriteX(s, d); }
  void MoveSpriteY(int s, int d) override { fake_.MoveSpriteY(s, d); }
  int GetSpriteX(int s) override { return fake_.GetSpriteX(s); }
  int GetSpriteY(int s) override { return fake_.GetSpriteY(s); }
  bool SpriteHit(int s) override { return fake_.SpriteHit(s); }
  void ClearScreen(engine::Colour c) override { fake_.ClearScreen(c); }
  void DrawSprite(int s) override { fake_.DrawSprite(s); }
  void SetTextFont(std::string_view name, int size, int weight, bool italic, bool underline,
                   bool strikeout) override {
    weights.push_back(weight);
    // Checked at each call, so a text in another style fails whichever test draws it through the
    // recorder.
    EXPECT_FALSE(italic || underline || strikeout);
    fake_.SetTextFont(name, size, weight, italic, underline, strikeout);
  }
  void DrawText(std::string_view t, int x, int y, engine::Colour c) override {
    fake_.DrawText(t, x, y, c);
  }
  void FlipScreen() override { fake_.FlipScreen(); }

  std::vector<int> weights;

 private:
  FakeSpriteEngine& fake_;
};

TEST_F(FrameTest, MessageHasWeightOneAndEveryOtherTextThirty) {
  WeightRecorder recorder(fx.sprites);
  // The list is matched to the fields of Form1Services by position. It repeats the fixture's
  // services but puts the recorder in the engine's place.
  saver::Form1Services services{fx.store,    recorder,   fx.sound,   fx.modes,       fx.ticks,
                                fx.calendar, fx.seconds, fx.cursor,  fx.screenSaver, fx.messages,
                                fx.random,   fx.windows, "/install/"};
  // The fixture's `form` is already bound to the plain fake, so a second window is needed.
  // FrameScene's setup doesn't apply to it.
  saver::Form1 window(services);
  window.ShowMessage = 1;
  window.PlacementMode = "Custom";
  window.Calendar = 1;
  window.TegoDDrw1_Frame();
  std::vector<int> want{1};
  // resize keeps the leading 1 for the message and fills the rest with 30: six overlay texts and
  // five calendar texts, 12 entries in all.
  want.resize(1 + 6 + 5, 30);
  EXPECT_EQ(recorder.weights, want);
}

}  // namespace
}  // namespace corv::testing
