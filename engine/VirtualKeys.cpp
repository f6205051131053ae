/*
 * Translates SDL's key, modifier and mouse button values into the codes that the key and mouse
 * events carry. VirtualKeyOf goes from the keycode's letters and digits to the digit row's
 * position, the function keys and last the table, and the first match wins. The other public
 * functions stand alone, and nothing here keeps state between calls.
 */
#include "engine/VirtualKeys.h"

#include <SDL_mouse.h>

#include <algorithm>
#include <array>
#include <utility>

namespace corv::engine {
namespace {

// Searched from the front by keycode; several keys may share a code, as both Enter keys do. The
// size must match the number of entries: too large a size would leave zeroed pairs at the end, and
// keycode 0 would then find code 0 instead of kVirtualKeyOther.
constexpr std::array<std::pair<SDL_Keycode, int>, 66> kNamedKeys = {{
    {SDLK_BACKSPACE, 0x08},    {SDLK_TAB, 0x09},         {SDLK_CLEAR, 0x0C},
    {SDLK_RETURN, 0x0D},       {SDLK_KP_ENTER, 0x0D},    {SDLK_LSHIFT, 0x10},
    {SDLK_RSHIFT, 0x10},       {SDLK_LCTRL, 0x11},       {SDLK_RCTRL, 0x11},
    {SDLK_LALT, 0x12},         {SDLK_RALT, 0x12},        {SDLK_PAUSE, 0x13},
    {SDLK_CAPSLOCK, 0x14},     {SDLK_ESCAPE, 0x1B},      {SDLK_SPACE, 0x20},
    {SDLK_PAGEUP, 0x21},       {SDLK_PAGEDOWN, 0x22},    {SDLK_END, 0x23},
    {SDLK_HOME, 0x24},         {SDLK_LEFT, 0x25},        {SDLK_UP, 0x26},
    {SDLK_RIGHT, 0x27},        {SDLK_DOWN, 0x28},        {SDLK_SELECT, 0x29},
    {SDLK_EXECUTE, 0x2B},      {SDLK_PRINTSCREEN, 0x2C}, {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},       {SDLK_HELP, 0x2F},        {SDLK_LGUI, 0x5B},
    {SDLK_RGUI, 0x5C},         {SDLK_APPLICATION, 0x5D}, {SDLK_SLEEP, 0x5F},
    {SDLK_KP_0, 0x60},         {SDLK_KP_1, 0x61},        {SDLK_KP_2, 0x62},
    {SDLK_KP_3, 0x63},         {SDLK_KP_4, 0x64},        {SDLK_KP_5, 0x65},
    {SDLK_KP_6, 0x66},         {SDLK_KP_7, 0x67},        {SDLK_KP_8, 0x68},
    {SDLK_KP_9, 0x69},         {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_PLUS, 0x6B},
    {SDLK_KP_MINUS, 0x6D},     {SDLK_KP_PERIOD, 0x6E},   {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_NUMLOCKCLEAR, 0x90}, {SDLK_SCROLLLOCK, 0x91},  {SDLK_SEMICOLON, 0xBA},
    {SDLK_EQUALS, 0xBB},       {SDLK_PLUS, 0xBB},        {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},        {SDLK_PERIOD, 0xBE},      {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0},    {SDLK_LEFTBRACKET, 0xDB}, {SDLK_BACKSLASH, 0xDC},
    {SDLK_RIGHTBRACKET, 0xDD}, {SDLK_QUOTE, 0xDE},       {SDLK_VOLUMEUP, 0xAF},
    {SDLK_VOLUMEDOWN, 0xAE},   {SDLK_MUTE, 0xAD},        {SDLK_AUDIOPLAY, 0xB3},
}};

int FunctionKeyOf(SDL_Keycode key) {
  if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
  // SDL's keycodes jump between F12 and F13, so each dozen has its own range; the results run on,
  // F12 giving 0x7B and F13 0x7C.
  if (key >= SDLK_F13 && key <= SDLK_F24) return 0x7C + (key - SDLK_F13);
  return 0;
}

int DigitRowOf(SDL_Scancode scancode) {
  // SDL's scancodes run from 1 to 9 with 0 after them, so 0 cannot join this range. A plain 0 as
  // result means the key is not in the digit row.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return '1' + (scancode - SDL_SCANCODE_1);
  }
  return scancode == SDL_SCANCODE_0 ? '0' : 0;
}

}  // namespace

int VirtualKeyOf(SDL_Keycode key, SDL_Scancode scancode) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // Must come before the table: on a French layout the 6 key gives a minus, which the table would
  // turn into 0xBD instead of '6'.
  if (const int digit = DigitRowOf(scancode)) return digit;
  if (const int function = FunctionKeyOf(key)) return function;
  const auto named = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                  [key](const auto& entry) { return entry.first == key; });
  return named != kNamedKeys.end() ? named->second : kVirtualKeyOther;
}

bool PressLeftToSdl(unsigned long x11KeySymbol) {
  // The X key symbols of the Latin letters are their character codes.
  return (x11KeySymbol >= 'a' && x11KeySymbol <= 'z') ||
         (x11KeySymbol >= 'A' && x11KeySymbol <= 'Z');
}

// The values are bits that add up, so Shift with Alt gives 5; each KMOD mask covers the left and
// the right key.
int ShiftStateOf(std::uint16_t modifiers) {
  int shift = 0;
  if (modifiers & KMOD_SHIFT) shift |= 1;
  if (modifiers & KMOD_CTRL) shift |= 2;
  if (modifiers & KMOD_ALT) shift |= 4;
  return shift;
}

int MouseButtonOf(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

// SDL's mask has middle before right, so the bits cannot be passed through: right alone is 4 there
// and 2 here.
int MouseButtonsHeld(std::uint32_t sdlButtonState) {
  int held = 0;
  if (sdlButtonState & SDL_BUTTON_LMASK) held |= 1;
  if (sdlButtonState & SDL_BUTTON_RMASK) held |= 2;
  if (sdlButtonState & SDL_BUTTON_MMASK) held |= 4;
  return held;
}

}  // namespace corv::engine
