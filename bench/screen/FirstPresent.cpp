// Start to first present: runs a program on the X display of $DISPLAY and prints how many
// milliseconds pass from its start to the first picture it puts on the screen, as the X server
// sees it (the first damage to the screen's contents). Then ends the program. The program's own
// output is thrown away.
//   first_present PROGRAM [ARGS...]
// Used by bench/start-time.sh, which runs it many times on a private virtual screen.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGiveUpMs = 20000;

// Waits for the first damage event; false when none comes in time.
bool WaitForDamage(Display* display, int damageEvent) {
  const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(kGiveUpMs);
  while (Clock::now() < giveUp) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damageEvent + XDamageNotify) return true;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 100);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_present PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_present: cannot open the X display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_present: the X display has no DAMAGE extension\n");
    return 2;
  }
  XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  // What the server reports about the screen as it stood before the program is not its doing.
  XSync(display, False);
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }

  const Clock::time_point start = Clock::now();
  const pid_t program = fork();
  // Without a child the kill below would be kill(-1), which signals every process we may signal.
  if (program < 0) {
    std::perror("first_present: cannot start the program");
    return 2;
  }
  if (program == 0) {
    const int nothing = open("/dev/null", O_WRONLY);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  const bool shown = WaitForDamage(display, damageEvent);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  kill(program, SIGTERM);
  int status = 0;
  waitpid(program, &status, 0);
  if (!shown) {
    std::fprintf(stderr, "first_present: nothing was shown within %d ms\n", kGiveUpMs);
    return 1;
  }
  std::printf("%.1f\n", ms);
  return 0;
}
