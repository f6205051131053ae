#pragma once

#include <signal.h>

namespace corv::platform {

// Held while a message box is shown by a library that draws it in a child process of its own
// (SDL does on X11), so that the box never outlives the program: every process forked meanwhile
// is killed when the program ends, however it ends. SIGTERM meanwhile ends the program at once,
// as it would without any handler (a handler that only queues a quit request would leave the
// program waiting for the box).
class MessageBoxGuard {
 public:
  MessageBoxGuard();
  ~MessageBoxGuard();
  MessageBoxGuard(const MessageBoxGuard&) = delete;
  MessageBoxGuard& operator=(const MessageBoxGuard&) = delete;

 private:
  struct sigaction terminate_ {};
};

}  // namespace corv::platform
