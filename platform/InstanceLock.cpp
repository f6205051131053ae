#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>

namespace corv::platform {

namespace {

bool IsOwnFolder(const char* path) {
  struct stat st {};
  return path && *path == '/' && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode) &&
         st.st_uid == ::geteuid();
}

void Complain(const std::string& what, const std::string& path, const std::string& why) {
  std::cerr << "corvellanth: cannot " << what << " the instance lock " << path << ": " << why
            << "\n";
}

// The lock file, opened only when it is an ordinary file of the user's own (a link in its
// place is not followed), and made private; -1 when it cannot be used, said on stderr.
int OpenLockFile(const std::string& path) {
  // Close-on-exec: a program this one starts (the help viewer) must not keep the lock.
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    Complain("open", path, std::strerror(errno));
    return -1;
  }
  struct stat st {};
  const char* refusal = nullptr;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refusal = "it is not an ordinary file";
  } else if (st.st_uid != ::geteuid()) {
    refusal = "it belongs to another user";
  } else if ((st.st_mode & 0077) != 0 && ::fchmod(fd, 0600) != 0) {
    refusal = "it cannot be made private";
  }
  if (!refusal) return fd;
  ::close(fd);
  Complain("use", path, refusal);
  return -1;
}

bool SetLock(int fd, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Another copy holds the write lock only between its check and its change to a shared lock.
bool WaitForSharedLock(int fd) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (SetLock(fd, F_RDLCK)) return true;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace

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
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return InstanceLockPathFor(IsOwnFolder(runtime) ? runtime : nullptr, temp, ::geteuid());
}

// Open file description locks: they belong to this open file, not to the process, so two
// locks in one process see each other as two copies would, and a shared lock changes to
// exclusive and back in one step. Taking the exclusive lock for a moment is the check: it is
// granted only while no other copy holds the file.
InstanceLock::InstanceLock(const std::string& path) {
  const int fd = OpenLockFile(path);
  if (fd < 0) return;
  if (SetLock(fd, F_WRLCK)) {
    if (SetLock(fd, F_RDLCK)) {
      fd_ = fd;
      return;
    }
  } else if (errno == EAGAIN || errno == EACCES) {
    anotherInstance_ = true;
    if (WaitForSharedLock(fd)) {
      fd_ = fd;
      return;
    }
  }
  Complain("take", path, std::strerror(errno));
  ::close(fd);
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace corv::platform
