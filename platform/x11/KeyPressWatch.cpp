#include "platform/x11/KeyPressWatch.h"

#include <X11/Xutil.h>

#include "platform/x11/ErrorTrap.h"

namespace corv::platform::x11 {

KeyPressWatch::KeyPressWatch(unsigned long window) {
  if (window == 0) return;
  display_ = XOpenDisplay(nullptr);
  if (!display_) return;
  ErrorTrap trap(display_);
  // Any number of clients may ask for a window's key presses; each gets every press.
  XSelectInput(display_, window, KeyPressMask);
  if (trap.Failed()) {
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

KeyPressWatch::~KeyPressWatch() {
  if (display_) XCloseDisplay(display_);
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
