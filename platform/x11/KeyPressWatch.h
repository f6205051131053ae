#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace corv::platform::x11 {

// Every key press that reaches a window, watched on an X connection other than the window's
// toolkit's: the toolkit may take a press and report nothing (a keycode it has no key for, one
// mapped on the fly as xdotool does; a compose key its input method swallows).
class KeyPressWatch {
 public:
  // Watches `window` on `display`, which must outlive the watch; with no display, or window 0,
  // it sees nothing.
  KeyPressWatch(Display* display, unsigned long window);
  KeyPressWatch(const KeyPressWatch&) = delete;
  KeyPressWatch& operator=(const KeyPressWatch&) = delete;

  // The key symbols (without modifiers; 0 for a keycode without one) of the presses since the
  // last call, without waiting.
  std::vector<unsigned long> TakePresses();

 private:
  Display* display_ = nullptr;
};

}  // namespace corv::platform::x11
