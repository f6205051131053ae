#pragma once

#include <X11/Xlib.h>

#include <string_view>

#include "platform/ScreenSize.h"

namespace corv::platform::x11 {

// The top-level window whose title (_NET_WM_NAME or WM_NAME) is exactly `title`, or 0. Under
// a window manager that puts each client into a frame of its own, the clients one level
// below the top-level windows count as top-level too.
Window FindTopLevelWindow(Display* display, std::string_view title);

// FindWindowA with no class name: FindTopLevelWindow on the default display, 0 when there is
// no display.
unsigned long FindWindowA(std::string_view title);

// The size of the default screen of the default display; 0 x 0 when there is no display.
ScreenSize MeasureDesktop();

}  // namespace corv::platform::x11
