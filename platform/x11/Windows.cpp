#include "platform/x11/Windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/x11/ErrorTrap.h"

namespace corv::platform::x11 {

namespace {

struct XFreer {
  void operator()(void* data) const { XFree(data); }
};

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  for (char c : latin1) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | code >> 6);
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

// The text of an 8-bit property as UTF-8, or nullopt when the window has none (or has gone).
// Only as much is read as can still equal a text of `wanted` bytes.
std::optional<std::string> NameProperty(Display* display, Window window, Atom property,
                                        std::size_t wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* raw = nullptr;
  const long longs = static_cast<long>(wanted / 4 + 2);
  if (XGetWindowProperty(display, window, property, 0, longs, False, AnyPropertyType, &type,
                         &format, &count, &after, &raw) != Success) {
    return std::nullopt;
  }
  const std::unique_ptr<unsigned char, XFreer> data(raw);
  if (type == None || format != 8 || after != 0) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(data.get()), count);
  return type == XA_STRING ? Latin1ToUtf8(text) : std::string(text);
}

bool HasTitle(Display* display, Window window, std::string_view title, Atom netWmName) {
  for (Atom property : {netWmName, static_cast<Atom>(XA_WM_NAME)}) {
    const std::optional<std::string> name = NameProperty(display, window, property, title.size());
    if (name && *name == title) return true;
  }
  return false;
}

// The children of `window` from the top of the stacking order down; none when it has gone.
std::vector<Window> ChildrenTopFirst(Display* display, Window window) {
  Window root = None;
  Window parent = None;
  Window* raw = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &raw, &count)) return {};
  const std::unique_ptr<Window, XFreer> children(raw);
  return std::vector<Window>(std::make_reverse_iterator(raw + count),
                             std::make_reverse_iterator(raw));
}

}  // namespace

Window FindTopLevelWindow(Display* display, std::string_view title) {
  ErrorTrap trap(display);
  const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  const std::vector<Window> topLevel = ChildrenTopFirst(display, DefaultRootWindow(display));
  for (Window window : topLevel) {
    if (HasTitle(display, window, title, netWmName)) return window;
  }
  for (Window frame : topLevel) {
    for (Window client : ChildrenTopFirst(display, frame)) {
      if (HasTitle(display, client, title, netWmName)) return client;
    }
  }
  return 0;
}

unsigned long FindWindowA(Display* display, std::string_view title) {
  return display ? FindTopLevelWindow(display, title) : 0;
}

ScreenSize MeasureDesktop(Display* display) {
  if (!display) return {};
  const int screen = DefaultScreen(display);
  return {DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

bool AskFullScreen(Display* display, Window window) {
  if (!display || window == 0) return false;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&fullScreen), 1);
  // The window is shown through another connection, whose requests the server may take first:
  // only once this one's have been handled does the window manager see the state as it maps.
  XSync(display, False);
  return true;
}

}  // namespace corv::platform::x11
