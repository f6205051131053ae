#pragma once

#include <string>
#include <string_view>

namespace corv::platform {

// Where the instance lock lives: $XDG_RUNTIME_DIR when it is set, else the temporary folder
// with the user's id in the name, since that folder is shared by every user.
std::string InstanceLockPathFor(const char* runtimeDir, std::string_view tempDir, unsigned userId);
std::string DefaultInstanceLockPath();

// The sign that one instance of the program runs: an exclusive lock on a file, taken when
// the lock is made and held until it is destroyed. Another instance is running exactly when
// the lock was already taken.
class InstanceLock {
 public:
  explicit InstanceLock(const std::string& path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool AnotherInstanceRunning() const { return anotherInstance_; }
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  bool anotherInstance_ = false;
};

}  // namespace corv::platform
