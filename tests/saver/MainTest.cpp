/*
 * Checks how Main turns a command line into one of its runs: full screen, preview, control box, a
 * notice about passwords, or nothing. Main reaches the system through StartServices, and the fake
 * behind it logs the calls in order, so a test can compare the whole route. In these cases the
 * route begins with the lookup of the Display Properties window. The result is the status of the
 * run, or 0 if none was started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMessageBoxes.h"
#include "saver/Modes.h"

namespace corv::saver {
namespace {

// Records what the entry routine asks of its system, in order.
class FakeStart final : public StartServices {
 public:
  unsigned long FindWindowA(std::string_view title) override {
    log.push_back("FindWindowA " + std::string(title));
    return displayPropertiesWindow;
  }
  // Not logged, and neither is InstallPath, so the tests leave open when Main asks for them.
  bool AnotherInstanceRunning() override { return anotherInstance; }
  std::string InstallPath() override { return "/opt/aquarium/"; }
  platform::ScreenSize DesktopSize() override {
    log.push_back("DesktopSize");
    return desktop;
  }
  platform::MessageBoxes& Messages() override { return messages; }
  int RunFullScreen(const StartContext& context) override {
    log.push_back("RunFullScreen");
    started = context;
    return status;
  }
  // The preview gets no StartContext, so its arguments go into the log. The brackets make an empty
  // id visible.
  int RunPreview(std::int32_t previewParent, std::string_view previewId,
                 const std::string& installPath) override {
    log.push_back("RunPreview " + std::to_string(previewParent) + " [" + std::string(previewId) +
                  "] " + installPath);
    return status;
  }
  int RunControlBox(const StartContext& context) override {
    log.push_back("RunControlBox");
    started = context;
    return status;
  }

  // Zero means that no such window was found.
  unsigned long displayPropertiesWindow = 0;
  bool anotherInstance = false;
  platform::ScreenSize desktop{1280, 1024};
  int status = 0;
  testing::FakeMessageBoxes messages;
  StartContext started;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;
const std::string kLookup = "FindWindowA Display Properties";

TEST(Main, FullScreenMeasuresTheDesktopFirst) {
  FakeStart system;
  system.status = 3;
  EXPECT_EQ(Main("/s", system), 3);
  EXPECT_EQ(system.log, (Log{kLookup, "DesktopSize", "RunFullScreen"}));
  EXPECT_EQ(system.started.installPath, "/opt/aquarium/");
  EXPECT_EQ(system.started.screenWidth, 1280);
  EXPECT_EQ(system.started.screenHeight, 1024);
}

// A second instance ends right after the lookup, before the desktop is measured. An open dialog
// lifts that rule, and an empty command line runs full screen without being held to it.
TEST(Main, SecondScreenSaverInstanceEndsUnlessDisplayPropertiesIsOpen) {
  FakeStart alone;
  alone.anotherInstance = true;
  EXPECT_EQ(Main("/S", alone), 0);
  EXPECT_EQ(alone.log, (Log{kLookup}));

  FakeStart withDialog;
  withDialog.anotherInstance = true;
  withDialog.displayPropertiesWindow = 0x400007;
  Main("/s", withDialog);
  EXPECT_EQ(withDialog.log, (Log{kLookup, "DesktopSize", "RunFullScreen"}));

  FakeStart noArgument;
  noArgument.anotherInstance = true;
  Main("", noArgument);
  EXPECT_EQ(noArgument.log, (Log{kLookup, "DesktopSize", "RunFullScreen"}));
}

TEST(Main, PreviewGetsTheParentAndTheIdAsGivenAndMeasuresNothing) {
  struct Case {
    const char* line;
    const char* run;
  };
  // The parent follows a space or a colon, with outer spaces dropped. Hexadecimal needs its 0x
  // prefix: 0X2A00FF is 2752767, while 12AB is no number and gives 0. The id keeps its text either
  // way.
  const Case cases[] = {
      {"/p 1234", "RunPreview 1234 [1234] /opt/aquarium/"},
      {"/p:1234", "RunPreview 1234 [1234] /opt/aquarium/"},
      {"/P 1234", "RunPreview 1234 [1234] /opt/aquarium/"},
      {" /p  0X2A00FF ", "RunPreview 2752767 [0X2A00FF] /opt/aquarium/"},
      {"/p 12AB", "RunPreview 0 [12AB] /opt/aquarium/"},
      {"/p", "RunPreview 0 [] /opt/aquarium/"},
  };
  for (const Case& c : cases) {
    FakeStart system;
    // Another running instance must not stop a preview.
    system.anotherInstance = true;
    EXPECT_EQ(Main(c.line, system), 0);
    EXPECT_EQ(system.log, (Log{kLookup, c.run})) << c.line;
  }
}

TEST(Main, ControlBoxIgnoresWhatFollowsTheSwitch) {
  // The status of 5 has to come back through Main, and no DesktopSize may appear in the log.
  FakeStart system;
  system.status = 5;
  EXPECT_EQ(Main("/c:123", system), 5);
  EXPECT_EQ(system.log, (Log{kLookup, "RunControlBox"}));
  EXPECT_EQ(system.started.installPath, "/opt/aquarium/");
}

TEST(Main, PasswordChangeSaysThereIsNoSeparatePassword) {
  FakeStart system;
  // The number after the switch has no effect; the notice is shown and no run starts.
  EXPECT_EQ(Main("/a 12", system), 0);
  EXPECT_EQ(system.log, (Log{kLookup}));
  ASSERT_EQ(system.messages.shown.size(), 1u);
  EXPECT_EQ(system.messages.shown[0].prompt, "This system has no separate screen-saver password.");
  EXPECT_EQ(system.messages.shown[0].style, platform::kInformation);
  EXPECT_EQ(system.messages.shown[0].title, "Corvellanth");
}

TEST(Main, AnyOtherSwitchEndsAtOnce) {
  for (const char* line : {"-s", "/x", "s", "/ s"}) {
    FakeStart system;
    // If one of these lines did start a run, the 9 would come back instead of 0. A dash, a missing
    // slash and a space after the slash all fail to make a switch.
    system.status = 9;
    EXPECT_EQ(Main(line, system), 0) << line;
    EXPECT_EQ(system.log, (Log{kLookup})) << line;
    EXPECT_TRUE(system.messages.shown.empty());
  }
}

}  // namespace
}  // namespace corv::saver
