#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>

namespace corv::engine {

// A key that has no virtual-key code of its own still reaches KeyDown, with this code.
constexpr int kVirtualKeyOther = 0xFF;

// The virtual-key code of a pressed key: letters as their upper-case character code, digits
// as their character, F1 = 0x70 and on, both Shift keys 0x10, both Ctrl keys 0x11, both Alt
// keys 0x12. The digit row counts by its position when the layout gives it other symbols.
int VirtualKeyOf(SDL_Keycode key, SDL_Scancode scancode);

// Whether a press the window system saw on its own (SdlEventLoop's WindowSystemPresses), by
// its X key symbol, is left to SDL. The Latin letters are: SDL always reports them with their
// letter's code, and the display acts on some of them, which a second report would do twice.
// Any other press that SDL reported as well comes a second time as kVirtualKeyOther, which
// ends the display as the first report already did.
bool PressLeftToSdl(unsigned long x11KeySymbol);

// The shift argument of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftStateOf(std::uint16_t modifiers);

// The button argument of MouseDown / MouseUp: 1 left, 2 right, 4 middle; 0 for others.
int MouseButtonOf(std::uint8_t sdlButton);

// The button argument of MouseMove: the held buttons added up the same way.
int MouseButtonsHeld(std::uint32_t sdlButtonState);

}  // namespace corv::engine
