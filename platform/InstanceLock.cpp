#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace corv::platform {

std::string InstanceLockPathFor(const char* runtimeDir, std::string_view tempDir, unsigned userId) {
  if (runtimeDir && *runtimeDir) return std::string(runtimeDir) + "/corvellanth4.lock";
  std::string folder(tempDir);
  if (folder.empty()) folder = "/tmp";
  if (folder.back() != '/') folder += '/';
  return folder + "corvellanth4-" + std::to_string(userId) + ".lock";
}

std::string DefaultInstanceLockPath() {
  std::error_code error;
  const std::string temp = std::filesystem::temp_directory_path(error).string();
  return InstanceLockPathFor(std::getenv("XDG_RUNTIME_DIR"), temp, ::getuid());
}

InstanceLock::InstanceLock(const std::string& path) {
  // Close-on-exec: a program this one starts (the help viewer) must not keep the lock.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::cerr << "corvellanth: cannot open the instance lock " << path << ": "
              << std::strerror(errno) << "\n";
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    fd_ = fd;
    return;
  }
  const int reason = errno;
  ::close(fd);
  if (reason == EWOULDBLOCK) {
    anotherInstance_ = true;
  } else {
    std::cerr << "corvellanth: cannot take the instance lock " << path << ": "
              << std::strerror(reason) << "\n";
  }
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace corv::platform
