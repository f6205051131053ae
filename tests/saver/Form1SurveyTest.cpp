/*
 * Feeds Form_Load invented desktops and mode lists and checks which colour depth it asks the
 * sprite engine for. The load copies the modes into DisplayModes, lists them as text in List1,
 * selects the entry that equals the desktop's mode and opens 800 by 600 at a depth taken from it,
 * or at 16 bits if none matches. The last test makes the engine refuse, and follows the message
 * box, the unloading and the end of the program. The fake modes must be set before the load, which
 * surveys them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeServices.h"
#include "saver/Form1.h"

namespace corv::saver {
namespace {

using engine::DisplayMode;
using testing::Form1Fixture;

struct SurveyFixture : ::testing::Test {
  Form1Fixture fx;

  void Desktop(int width, int height, int bits, std::vector<DisplayMode> modes) {
    fx.modes.desktopWidth = width;
    fx.modes.desktopHeight = height;
    fx.modes.desktopBits = bits;
    fx.modes.modes = std::move(modes);
  }
  // Returns the depth of the one open call and checks on the way that the size is 800 by 600,
  // whatever the desktop measures. With no call it returns 0, a depth no test expects, instead of
  // reading front() of an empty list.
  int AskedBits() const {
    EXPECT_EQ(fx.sprites.openCalls.size(), 1u);
    if (fx.sprites.openCalls.empty()) return 0;
    const auto& call = fx.sprites.openCalls.front();
    EXPECT_EQ(call.width, 800);
    EXPECT_EQ(call.height, 600);
    return call.bits;
  }
};

TEST_F(SurveyFixture, TheLastRefreshRateOfTheDesktopModeIsSelected) {
  // The desktop's mode stands at indexes 1, 3 and 4, and the entries look alike because a mode
  // carries no refresh rate here. Index 4 must win. The 16-bit entry between them and the larger
  // mode after them must not be taken.
  Desktop(1024, 768, 32,
          {{640, 480, 32},
           {1024, 768, 32},
           {1024, 768, 16},
           {1024, 768, 32},
           {1024, 768, 32},
           {1280, 1024, 32}});
  Form1 form{fx.Services()};
  form.Form_Load();

  EXPECT_EQ(form.List1, (std::vector<std::string>{"640x480x32", "1024x768x32", "1024x768x16",
                                                  "1024x768x32", "1024x768x32", "1280x1024x32"}));
  EXPECT_EQ(form.List1Selected, 4);
  EXPECT_EQ(AskedBits(), 32);
  EXPECT_EQ(fx.sprites.sprites.Count(), 464);
  EXPECT_TRUE(fx.messages.shown.empty());
}

TEST_F(SurveyFixture, TheDepthFollowsTheDesktopsOwnMode) {
  struct Case {
    int desktopBits;
    int asked;
  } cases[] = {{32, 32}, {24, 24}, {16, 16}, {8, 16}, {15, 16}};
  for (const Case& c : cases) {
    Form1Fixture run;
    run.modes.desktopWidth = 1920;
    run.modes.desktopHeight = 1080;
    run.modes.desktopBits = c.desktopBits;
    // The last entry shares the desktop's width but not its height, so matching by width alone
    // would select index 2.
    run.modes.modes = {{800, 600, c.desktopBits}, {1920, 1080, c.desktopBits}, {1920, 1200, 32}};
    Form1 form{run.Services()};
    form.Form_Load();
    ASSERT_EQ(run.sprites.openCalls.size(), 1u);
    EXPECT_EQ(run.sprites.openCalls[0].bits, c.asked) << "desktop at " << c.desktopBits;
    EXPECT_EQ(form.List1Selected, 1) << "desktop at " << c.desktopBits;
  }
}

TEST_F(SurveyFixture, WithoutTheDesktopModeListedSixteenBitsAreAsked) {
  // The desktop's size is listed, but at 24 bits instead of 32. Size without depth is no match:
  // the selection stays -1 and the depth falls back to 16, although other entries have 32 bits.
  Desktop(1366, 768, 32, {{800, 600, 32}, {1024, 768, 32}, {1366, 768, 24}});
  Form1 form{fx.Services()};
  form.Form_Load();

  EXPECT_EQ(form.List1.size(), 3u);
  EXPECT_EQ(form.List1Selected, -1);
  EXPECT_EQ(AskedBits(), 16);
}

TEST_F(SurveyFixture, WithNoModeAtAllSixteenBitsAreAsked) {
  // An empty list must pass through the survey without a selection and still lead to an open call.
  Desktop(1024, 768, 32, {});
  Form1 form{fx.Services()};
  form.Form_Load();

  EXPECT_TRUE(form.List1.empty());
  EXPECT_EQ(form.List1Selected, -1);
  EXPECT_EQ(AskedBits(), 16);
}

TEST_F(SurveyFixture, TheModeTableGrowsByEightAndKeepsWhatItHolds) {
  std::vector<DisplayMode> modes;
  // Twenty entries force the table to grow twice. The width rises by 8 and the depth alternates
  // from entry to entry, so one that is lost or shifted while growing shows up.
  for (int i = 0; i < 20; ++i) modes.push_back({640 + 8 * i, 480, i % 2 ? 16 : 32});
  Desktop(1024, 768, 32, modes);
  Form1 form{fx.Services()};
  form.Form_Load();

  ASSERT_EQ(form.DisplayModes.size(), 25u);  // 9, then 17 at index 9, then 25 at index 17
  // The index ends one past the last stored mode; the five entries from there on are spare.
  EXPECT_EQ(form.ModeIndex, 20);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(form.DisplayModes[i].width, modes[i].width) << "entry " << i;
    EXPECT_EQ(form.DisplayModes[i].bits, modes[i].bits) << "entry " << i;
  }
  ASSERT_EQ(form.List1.size(), 20u);
  EXPECT_EQ(form.List1[19], "792x480x16");
}

// The prompts are compared character by character, so line breaks and double spaces count. The
// 16-bit text has an extra closing paragraph.
const char kPrompt32[] =
    "The screensaver stated you were using 32-bit color\r\n\r\n"
    "However when it attempted to activate, you do not seem to be using 32-bit color\r\n\r\n"
    "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n"
    "Please go to that now and change your color setting";
const char kPrompt24[] =
    "The screensaver stated you were using 24-bit color\r\n\r\n"
    "However when it attempted to activate, you do not seem to be using 24-bit color\r\n\r\n"
    "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n"
    "Please go to that now and change your color setting";
const char kPrompt16[] =
    "The screensaver stated you were using 16-bit color\r\n\r\n"
    "However when it attempted to activate, you do not seem to be using 16-bit color\r\n\r\n"
    "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box\r\n"
    "Please go to that now and change your color setting\r\n\r\n"
    "This screensaver was designed to run at higher color than 16-bit.  We strongly suggest "
    "using your highest color setting";

// A message box that notes what the user could see while it was up.
class WatchingMessageBoxes final : public platform::MessageBoxes {
 public:
  explicit WatchingMessageBoxes(platform::CursorCount& cursor) : cursor_(cursor) {}
  // The views are copied because their text need not outlive the call. The cursor is sampled here,
  // while the box is up, since its state may change once the box returns.
  int MsgBox(std::string_view prompt, int style, std::string_view title) override {
    prompt_ = std::string(prompt);
    style_ = style;
    title_ = std::string(title);
    cursorVisible_ = cursor_.Visible();
    ++shown_;
    return platform::kAnswerOk;
  }
  std::string prompt_, title_;
  int style_ = 0, shown_ = 0;
  // Starts as true, so the later check for a hidden cursor cannot pass unless the box was really
  // shown.
  bool cursorVisible_ = true;

 private:
  platform::CursorCount& cursor_;
};

TEST(Form1DisplayFailure, ARefusalShowsItsBoxUnloadsAndEndsWithoutSpritesOrSound) {
  struct Case {
    int desktopBits;
    const char* prompt;
  } cases[] = {{32, kPrompt32}, {24, kPrompt24}, {16, kPrompt16}, {8, kPrompt16}};
  for (const Case& c : cases) {
    SCOPED_TRACE("desktop at " + std::to_string(c.desktopBits) + " bits");
    Form1Fixture fx;
    fx.sprites.openResult = false;
    fx.modes.desktopBits = c.desktopBits;
    fx.modes.modes = {{1024, 768, c.desktopBits}};
    WatchingMessageBoxes box{fx.cursor};
    Form1Services services = fx.Services();
    // Rebuilds the services with the watching box in the message box's place. The list is
    // positional, so it must follow the order of the struct's members.
    Form1 form{Form1Services{services.store, services.sprites, services.sound, services.modes,
                             services.ticks, services.calendar, services.seconds, services.cursor,
                             services.screenSaver, box, services.random, services.windows,
                             services.installPath}};
    form.Form_Load();

    EXPECT_EQ(box.shown_, 1);
    EXPECT_EQ(box.prompt_, c.prompt);
    EXPECT_EQ(box.style_, 16);
    EXPECT_EQ(box.title_, "Error opening Direct Draw!");
    EXPECT_FALSE(box.cursorVisible_);
    EXPECT_EQ(fx.sprites.openCalls.size(), 1u);  // no second try at another depth
    EXPECT_EQ(fx.sprites.sprites.Count(), 0);
    // The log holds the unloading calls and nothing else: no sound was started before the display
    // was open.
    EXPECT_EQ(fx.sound.log, (std::vector<std::string>{"FreeSound 0", "StopAllSounds"}));
    EXPECT_EQ(fx.cursor.Count(), 0);
    EXPECT_EQ(fx.windows.log, std::vector<std::string>{"EndProgram"});
    EXPECT_FALSE(form.Running());
    // The window is gone: closing down unloads nothing more.
    fx.sound.log.clear();
    form.CloseDown();
    EXPECT_TRUE(fx.sound.log.empty());
  }
}

}  // namespace
}  // namespace corv::saver
