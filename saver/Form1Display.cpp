/*
 * Opens the DirectDraw display and, if that works, has the scenery and then the moving sprites
 * created. The colour depth comes from a survey that writes each system mode as text into List1
 * and reads the depth back from the end of the selected entry. If the display cannot be opened, no
 * sprites are created: the user gets a message naming the depth tried, and the form is unloaded
 * before the program ends.
 */
#include <string>

#include "saver/Form1.h"

namespace corv::saver {

namespace {

constexpr int kDisplayWidth = 800;
constexpr int kDisplayHeight = 600;
constexpr std::size_t kFirstModeTableSize = 9;
constexpr std::size_t kModeTableGrowth = 8;

constexpr std::string_view kLineBreak = "\r\n";

std::string ModeText(const engine::DisplayMode& mode) {
  return std::to_string(mode.width) + "x" + std::to_string(mode.height) + "x" +
         std::to_string(mode.bits);
}

// The depth asked of the sprite engine, from the last two characters of the selected mode.
int DisplayBitsFor(std::string_view selected) {
  // "1024x768x32" ends in "32" and gives 32, while "640x480x8" ends in "x8" and falls through to
  // 16, as does a text shorter than two characters.
  const std::string_view ending =
      selected.size() < 2 ? selected : selected.substr(selected.size() - 2);
  if (ending == "32") return 32;
  if (ending == "24") return 24;
  return 16;
}

std::string DisplayFailurePrompt(int displayBits) {
  const std::string bits = std::to_string(displayBits);
  std::string prompt = "The screensaver stated you were using " + bits + "-bit color";
  prompt += kLineBreak;
  prompt += kLineBreak;
  prompt +=
      "However when it attempted to activate, you do not seem to be using " + bits + "-bit color";
  prompt += kLineBreak;
  prompt += kLineBreak;
  prompt +=
      "We have added a button SET COLOR HERE on the WATER tab in the screensavers control box";
  prompt += kLineBreak;
  prompt += "Please go to that now and change your color setting";
  if (displayBits == 16) {
    prompt += kLineBreak;
    prompt += kLineBreak;
    prompt +=
        "This screensaver was designed to run at higher color than 16-bit.  We strongly suggest "
        "using your highest color setting";
  }
  return prompt;
}

}  // namespace

void Form1::OpenDirectDrawSession() {
  const int displayBits = SurveyDisplayModes();
  if (!svc_.sprites.OpenDisplay(kDisplayWidth, kDisplayHeight, displayBits, "")) {
    ReportDisplayFailure(displayBits);
    return;
  }
  CreateScenerySprites();
  CreateMovingSprites();
}

// Lists every mode the system offers, selects the last one equal to the desktop's own, and
// gives the depth to ask for.
int Form1::SurveyDisplayModes() {
  const int desktopBits = svc_.modes.DesktopBits();
  const int desktopWidth = svc_.modes.DesktopWidth();
  const int desktopHeight = svc_.modes.DesktopHeight();
  DisplayModes.assign(kFirstModeTableSize, {});
  ModeIndex = 0;
  while (svc_.modes.EnumDisplaySettings(ModeIndex, DisplayModes[ModeIndex])) {
    const engine::DisplayMode& mode = DisplayModes[ModeIndex];
    List1.push_back(ModeText(mode));
    if (mode.bits == desktopBits && mode.width == desktopWidth && mode.height == desktopHeight)
      List1Selected = static_cast<int>(List1.size()) - 1;
    ++ModeIndex;
    // Grown before the next call, which writes into DisplayModes[ModeIndex]: when ModeIndex
    // reaches 9 the table goes from 9 to 17 entries. Resizing may move the entries, so the
    // reference mode must not be used after this.
    if (static_cast<std::size_t>(ModeIndex) >= DisplayModes.size())
      DisplayModes.resize(DisplayModes.size() + kModeTableGrowth);
  }
  // A negative List1Selected means no entry is selected; the text is then empty and the depth
  // asked for is 16.
  const std::string_view selected =
      List1Selected >= 0 ? std::string_view(List1[List1Selected]) : std::string_view();
  return DisplayBitsFor(selected);
}

void Form1::ReportDisplayFailure(int displayBits) {
  svc_.messages.MsgBox(DisplayFailurePrompt(displayBits), platform::kCritical,
                       "Error opening Direct Draw!");
  Form_Unload();
  EndProgram();
}

}  // namespace corv::saver
