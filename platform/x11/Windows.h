#pragma once

#include <X11/Xlib.h>

#include <string_view>

#include "platform/ScreenSize.h"

namespace corv::platform::x11 {

// The top-level window whose title (_NET_WM_NAME or WM_NAME) is exactly `title`, or 0. Under
// a window manager that puts each client into a frame of its own, the clients one level
// below the top-level windows count as top-level too.
Window FindTopLevelWindow(Display* display, std::string_view title);

// FindWindowA with no class name: FindTopLevelWindow, 0 when there is no display.
unsigned long FindWindowA(Display* display, std::string_view title);

// The size of the display's default screen; 0 x 0 when there is no display.
ScreenSize MeasureDesktop(Display* display);

// Asks the window manager, before `window` first shows, to show it full screen (the
// _NET_WM_STATE it starts with). False when there is no display or no window.
bool AskFullScreen(Display* display, Window window);

}  // namespace corv::platform::x11
