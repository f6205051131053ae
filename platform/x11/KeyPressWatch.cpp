#include "platform/x11/KeyPressWatch.h"

#include <X11/Xutil.h>

#include "platform/x11/ErrorTrap.h"

namespace corv::platform::x11 {

KeyPressWatch::KeyPressWatch(Display* display, unsigned long window) {
  if (!display || window == 0) return;
  ErrorTrap trap(display);
  // Any number of clients may ask for a window's key presses; each gets every press.
  XSelectInput(display, window, KeyPressMask);
  if (!trap.Failed()) display_ = display;
}

std::vector<unsigned long> KeyPressWatch::TakePresses() {
  std::vector<unsigned long> presses;
  if (!display_) return presses;
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == KeyPress) {
      presses.push_back(XLookupKeysym(&event.xkey, 0));
    } else if (event.type == MappingNotify) {
      XRefreshKeyboardMapping(&event.xmapping);
    }
  }
  return presses;
}

}  // namespace corv::platform::x11
