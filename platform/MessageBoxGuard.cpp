#include "platform/MessageBoxGuard.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace corv::platform {

namespace {

std::atomic<pid_t> guardedParent{0};

// Runs in every child forked by the program, right after the fork.
void EndWithParent() {
  const pid_t parent = guardedParent.load();
  if (parent == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have ended before the line above took effect.
  if (getppid() != parent) _exit(1);
}

}  // namespace

MessageBoxGuard::MessageBoxGuard() {
  static std::once_flag registered;
  std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, EndWithParent); });
  guardedParent.store(getpid());
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(SIGTERM, &plain, &terminate_);
}

MessageBoxGuard::~MessageBoxGuard() {
  sigaction(SIGTERM, &terminate_, nullptr);
  guardedParent.store(0);
}

}  // namespace corv::platform
