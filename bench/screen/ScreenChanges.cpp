// What a program sends to the screen: watches the X display of $DISPLAY for SECONDS seconds and
// prints the updates per second and the average share of the screen's area each one covers, as
// the X server sees it (the damage to the screen's contents). Updates are told apart by a pause
// of at least 4 ms; overlapping rectangles of one update are counted twice.
//   screen_changes SECONDS
// Used by bench/display-cpu.sh beside the running display.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

constexpr Time kPauseBetweenUpdatesMs = 4;

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc == 2 ? std::atof(argv[1]) : 0.0;
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: screen_changes SECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damageEvent = 0, damageError = 0;
  if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "screen_changes: no X display with the DAMAGE extension\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XWindowAttributes screen{};
  XGetWindowAttributes(display, root, &screen);
  XDamageCreate(display, root, XDamageReportRawRectangles);
  XSync(display, False);
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }

  long long updates = 0;
  double area = 0;
  Time last = 0;
  const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(seconds));
  while (Clock::now() < end) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damageEvent + XDamageNotify) continue;
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (updates == 0 || damage.timestamp - last >= kPauseBetweenUpdatesMs) ++updates;
      last = damage.timestamp;
      area += static_cast<double>(damage.area.width) * damage.area.height;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 50);
  }
  const double screenArea = static_cast<double>(screen.width) * screen.height;
  std::printf("%.1f %.1f\n", static_cast<double>(updates) / seconds,
              updates ? 100.0 * area / screenArea / static_cast<double>(updates) : 0.0);
  return 0;
}
