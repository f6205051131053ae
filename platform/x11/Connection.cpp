/*
 * Opens the display at most once: tried_ keeps a failed opening from being repeated.
 */
#include "platform/x11/Connection.h"

namespace corv::platform::x11 {

Connection::~Connection() {
  if (display_) XCloseDisplay(display_);
}

Display* Connection::Get() {
  if (!tried_) display_ = XOpenDisplay(nullptr);
  tried_ = true;
  return display_;
}

}  // namespace corv::platform::x11
