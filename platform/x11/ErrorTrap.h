#pragma once

#include <X11/Xlib.h>

namespace corv::platform::x11 {

// Keeps the X errors of a stretch of code (a window that another program destroys while we
// look at it) from ending the program, as Xlib's own handler would, and lets the code ask
// whether one arrived. One trap at a time: Xlib has a single handler per process.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Waits for the server to handle every request sent so far, then tells whether any of
  // them failed since the trap was set or last asked, and forgets those failures.
  bool Failed();

 private:
  Display* display_;
  XErrorHandler previous_;
};

}  // namespace corv::platform::x11
