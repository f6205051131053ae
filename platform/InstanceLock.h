#pragma once

#include <string>
#include <string_view>

namespace corv::platform {

// Where the instance lock lives: $XDG_RUNTIME_DIR when it is given, else the temporary folder
// with the user's id in the name, since that folder is shared by every user.
std::string InstanceLockPathFor(const char* runtimeDir, std::string_view tempDir, unsigned userId);
// The same for this user: $XDG_RUNTIME_DIR only when it names a folder of the user's own (it
// may be unset, or left over from another user's session).
std::string DefaultInstanceLockPath();

// The sign that copies of the program run: every copy holds a shared lock on one file for its
// whole life, and another instance is running exactly when another copy holds it. The lock is
// one the system drops when its process ends, however it ends, so a killed copy never blocks
// the next start. The file must be an ordinary file of the user's own; it is kept private.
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
