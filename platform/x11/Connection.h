#pragma once

#include <X11/Xlib.h>

namespace corv::platform::x11 {

// The program's own connection to the default X display, opened at its first use and kept for
// the program's life: looking up windows, measuring the desktop, asking for full screen and
// watching key presses share it instead of opening one each.
class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // nullptr when there is no display.
  Display* Get();

 private:
  Display* display_ = nullptr;
  bool tried_ = false;
};

}  // namespace corv::platform::x11
