/*
 * Checks the small pieces between SDL and the rest of the program: key, modifier and button
 * translation, the list of display modes, and message boxes that pass to a fallback. The
 * translations are plain functions held against fixed values. The mode and box tests depend on the
 * surroundings they run in: a dummy display of known size, and no desktop on which a box could
 * open. A recording fallback stands behind the boxes and shows what was handed on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SdlDisplayModes.h"
#include "engine/SdlMessageBoxes.h"
#include "engine/VirtualKeys.h"

namespace corv::engine {
namespace {

TEST(VirtualKeys, MapsSdlKeysToVirtualKeyCodes) {
  struct Case {
    SDL_Keycode key;
    SDL_Scancode scancode;
    int code;
  };
  // Letters and digits have the code of their ASCII capital or digit, so SDLK_a (0x61) must give
  // 0x41. Function keys run on without a gap, F12 0x7B and F13 0x7C, although SDL's scancodes jump
  // from 69 to 104 there. Left and right modifiers share one code, as do the two Enter keys.
  const std::vector<Case> cases = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_x, SDL_SCANCODE_X, 0x58},
      {SDLK_s, SDL_SCANCODE_S, 0x53},
      {SDLK_q, SDL_SCANCODE_A, 0x51},  // a layout where Q sits elsewhere: the letter counts
      {SDLK_0, SDL_SCANCODE_0, '0'},
      {SDLK_9, SDL_SCANCODE_9, '9'},
      {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},  // the digit row of a layout with symbols first
      {SDLK_F1, SDL_SCANCODE_F1, 0x70},
      {SDLK_F12, SDL_SCANCODE_F12, 0x7B},
      {SDLK_F13, SDL_SCANCODE_F13, 0x7C},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0x1B},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 0x20},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0x0D},
      {SDLK_TAB, SDL_SCANCODE_TAB, 0x09},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0x08},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 0x25},
      {SDLK_UP, SDL_SCANCODE_UP, 0x26},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0x27},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 0x28},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0x10},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 0x10},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 0x11},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0x11},
      {SDLK_LALT, SDL_SCANCODE_LALT, 0x12},
      {SDLK_RALT, SDL_SCANCODE_RALT, 0x12},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 0x2D},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 0x2E},
      {SDLK_HOME, SDL_SCANCODE_HOME, 0x24},
      {SDLK_END, SDL_SCANCODE_END, 0x23},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0x21},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0x22},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 0x60},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, 0x69},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0x6B},
      {SDLK_LGUI, SDL_SCANCODE_LGUI, 0x5B},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 0xBC},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0xBD},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 0xBE},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0x14},
      {SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, kVirtualKeyOther},
      {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, kVirtualKeyOther},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VirtualKeyOf(c.key, c.scancode), c.code) << SDL_GetKeyName(c.key);
  }
}

// Both states are sums of bits: Shift 1, Ctrl 2, Alt 4, so one of each gives 7; left 1, right 2,
// middle 4. SDL numbers the middle button 2 and the right one 3, so its numbers cannot be passed
// on as they are. Caps Lock and the extra buttons add nothing.
TEST(VirtualKeys, ShiftAndButtonStates) {
  EXPECT_EQ(ShiftStateOf(KMOD_NONE), 0);
  EXPECT_EQ(ShiftStateOf(KMOD_LSHIFT), 1);
  EXPECT_EQ(ShiftStateOf(KMOD_RSHIFT | KMOD_CAPS), 1);
  EXPECT_EQ(ShiftStateOf(KMOD_LCTRL), 2);
  EXPECT_EQ(ShiftStateOf(KMOD_RALT), 4);
  EXPECT_EQ(ShiftStateOf(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT), 7);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_LEFT), 1);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_RIGHT), 2);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_MIDDLE), 4);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_X1), 0);
  EXPECT_EQ(MouseButtonsHeld(0), 0);
  EXPECT_EQ(MouseButtonsHeld(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK), 3);
  EXPECT_EQ(MouseButtonsHeld(SDL_BUTTON_MMASK | SDL_BUTTON_X1MASK), 4);
}

// SDL counts only the colour bits, so a format with an unused fourth byte says 24. The byte count
// settles it: 24 bits in 4 bytes give 32, in 3 bytes 24. It is not simply bytes times eight, for
// 15 bits in 2 bytes stay 15.
TEST(SdlDisplayModes, FourBytePixelsCountAsThirtyTwoBits) {
  EXPECT_EQ(SurveyBitsOf(24, 4), 32);
  EXPECT_EQ(SurveyBitsOf(32, 4), 32);
  EXPECT_EQ(SurveyBitsOf(24, 3), 24);
  EXPECT_EQ(SurveyBitsOf(16, 2), 16);
  EXPECT_EQ(SurveyBitsOf(15, 2), 15);
  EXPECT_EQ(SurveyBitsOf(8, 1), 8);
}

// SDL's dummy display: one mode, 1024 x 768 in a four-byte format, which is the desktop's.
TEST(SdlDisplayModes, ListsTheDisplaysModesAndTheDesktopMode) {
  SdlDisplayModes modes;
  EXPECT_EQ(modes.DesktopWidth(), 1024);
  EXPECT_EQ(modes.DesktopHeight(), 768);
  EXPECT_EQ(modes.DesktopBits(), 32);
  DisplayMode mode;
  ASSERT_TRUE(modes.EnumDisplaySettings(0, mode));
  EXPECT_EQ(mode.width, 1024);
  EXPECT_EQ(mode.height, 768);
  EXPECT_EQ(mode.bits, 32);
  // One past the last mode gives false, which lets a caller count upwards until the list ends.
  EXPECT_FALSE(modes.EnumDisplaySettings(1, mode));
  EXPECT_FALSE(modes.EnumDisplaySettings(-1, mode));
}

// A fallback that records what it was given.
class RecordingBoxes final : public platform::MessageBoxes {
 public:
  int MsgBox(std::string_view prompt, int style, std::string_view title) override {
    // Title, style and prompt are joined so that one comparison checks all three and the number of
    // boxes shown.
    shown.push_back(std::string(title) + "|" + std::to_string(style) + "|" + std::string(prompt));
    return answer;
  }
  std::vector<std::string> shown;
  int answer = platform::kAnswerOk;
};

// These run with no display at all (no X, no Wayland): the box cannot show.
TEST(SdlMessageBoxes, WithoutADisplayTheFallbackTakesTheBoxUnchanged) {
  RecordingBoxes fallback;
  SdlMessageBoxes boxes(fallback);
  EXPECT_FALSE(boxes.AnyUnshown());
  // The line breaks must reach the fallback as they are, CR and LF both.
  const std::string prompt =
      "The screensaver stated you were using 32-bit color\r\n\r\nHowever when it attempted";
  EXPECT_EQ(boxes.MsgBox(prompt, platform::kCritical, "Error opening Direct Draw!"),
            platform::kAnswerOk);
  EXPECT_TRUE(boxes.AnyUnshown());
  EXPECT_EQ(fallback.shown, std::vector<std::string>{"Error opening Direct Draw!|16|" + prompt});
}

TEST(SdlMessageBoxes, TheFallbacksAnswerIsTheAnswer) {
  RecordingBoxes fallback;
  // An answer other than the default, so that a box always answering OK would fail here.
  fallback.answer = platform::kAnswerNo;
  SdlMessageBoxes boxes(fallback);
  EXPECT_EQ(boxes.MsgBox("Sure?", platform::kYesNo, "Question"), platform::kAnswerNo);
  EXPECT_EQ(fallback.shown.size(), 1u);
}

}  // namespace
}  // namespace corv::engine
