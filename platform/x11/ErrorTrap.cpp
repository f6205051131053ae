#include "platform/x11/ErrorTrap.h"

namespace corv::platform::x11 {

namespace {

// Xlib calls its error handler without any data of ours, so the count has to live here.
int trappedErrors = 0;

int CountError(Display*, XErrorEvent*) {
  ++trappedErrors;
  return 0;
}

}  // namespace

ErrorTrap::ErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  trappedErrors = 0;
  previous_ = XSetErrorHandler(CountError);
}

ErrorTrap::~ErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool ErrorTrap::Failed() {
  XSync(display_, False);
  const bool failed = trappedErrors != 0;
  trappedErrors = 0;
  return failed;
}

}  // namespace corv::platform::x11
