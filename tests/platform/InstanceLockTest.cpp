#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "platform/InstanceLock.h"

namespace corv::platform {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for a test and puts back what it was.
class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
  }
  ~ScopedEnv() {
    if (was_) {
      ::setenv(name_, was_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  void Set(const std::string& value) { ::setenv(name_, value.c_str(), 1); }
  void Unset() { ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

TEST(InstanceLock, EveryCopySeesTheOthersUntilTheyEnd) {
  testing::TempFolder folder;
  const std::string path = folder / "lock";
  {
    InstanceLock first(path);
    EXPECT_TRUE(first.Held());
    EXPECT_FALSE(first.AnotherInstanceRunning());
    InstanceLock second(path);
    EXPECT_TRUE(second.Held());
    EXPECT_TRUE(second.AnotherInstanceRunning());
  }
  InstanceLock afterwards(path);
  EXPECT_TRUE(afterwards.Held());
  EXPECT_FALSE(afterwards.AnotherInstanceRunning());
}

// A started with "/s", B without a switch (it runs beside A), A ends: a later copy still sees B.
TEST(InstanceLock, ACopyThatRanBesideAnotherIsSeenOnceThatOneEnds) {
  testing::TempFolder folder;
  const std::string path = folder / "lock";
  auto a = std::make_unique<InstanceLock>(path);
  InstanceLock b(path);
  ASSERT_TRUE(b.AnotherInstanceRunning());
  a.reset();
  InstanceLock c(path);
  EXPECT_TRUE(c.AnotherInstanceRunning());
}

// Whether a copy started in a new process sees another instance: its exit status says.
bool AnotherProcessSeesAnInstance(const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(InstanceLock(path).AnotherInstanceRunning() ? 1 : 0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(InstanceLock, AnotherProcessSeesTheLockAndAKilledCopyLeavesNone) {
  testing::TempFolder folder;
  const std::string path = folder / "lock";
  {
    InstanceLock lock(path);
    EXPECT_TRUE(AnotherProcessSeesAnInstance(path));
  }
  EXPECT_FALSE(AnotherProcessSeesAnInstance(path));

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t running = ::fork();
  ASSERT_GE(running, 0);
  if (running == 0) {
    InstanceLock lock(path);
    (void)!::write(ready[1], "x", 1);
    ::pause();
  }
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_TRUE(AnotherProcessSeesAnInstance(path));
  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);
  EXPECT_FALSE(AnotherProcessSeesAnInstance(path)) << "a killed copy must not block the next";
  InstanceLock next(path);
  EXPECT_TRUE(next.Held());
}

TEST(InstanceLock, ALockThatCannotBeOpenedMeansNoOtherInstance) {
  InstanceLock lock("/nonexistent-folder/corvellanth4.lock");
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(lock.AnotherInstanceRunning());
}

// In the temporary folder, which every user shares, the file must be the user's own and
// private: one left readable is made private, a link or another user's file is not used.
TEST(InstanceLock, UsesOnlyAPrivateFileOfTheUsersOwn) {
  testing::TempFolder folder;
  const std::string open = folder / "open.lock";
  folder.Write("open.lock", "");
  ::chmod(open.c_str(), 0666);
  {
    InstanceLock lock(open);
    EXPECT_TRUE(lock.Held());
    struct stat st {};
    ASSERT_EQ(::stat(open.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }

  const std::string target = folder / "target", link = folder / "link.lock";
  folder.Write("target", "");
  fs::create_symlink(target, link);
  ::testing::internal::CaptureStderr();
  {
    InstanceLock lock(link);
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(InstanceLock(target).AnotherInstanceRunning()) << "the link was not followed";
  }
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("instance lock " + link),
            std::string::npos);

  if (::geteuid() == 0) {  // only the superuser can give a file away
    const std::string theirs = folder / "theirs.lock";
    folder.Write("theirs.lock", "");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(InstanceLock(theirs).Held());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("belongs to another user"),
              std::string::npos);
  }
}

TEST(InstanceLock, LivesInTheRuntimeFolderElseInTheTemporaryOneNamedForTheUser) {
  EXPECT_EQ(InstanceLockPathFor("/run/user/1000", "/tmp", 1000),
            "/run/user/1000/corvellanth4.lock");
  EXPECT_EQ(InstanceLockPathFor(nullptr, "/tmp", 1000), "/tmp/corvellanth4-1000.lock");
  EXPECT_EQ(InstanceLockPathFor("", "/var/tmp/", 7), "/var/tmp/corvellanth4-7.lock");
}

// Unset, a folder that does not exist, or one of another user's session: the temporary folder.
TEST(InstanceLock, TheRuntimeFolderCountsOnlyWhenItIsTheUsersOwn) {
  testing::TempFolder folder;
  const std::string own = folder / "run", missing = folder / "gone", theirs = folder / "theirs";
  fs::create_directory(own);
  fs::create_directory(theirs);
  const bool canGiveAway = ::chown(theirs.c_str(), 65534, 65534) == 0;
  ScopedEnv temp("TMPDIR"), runtime("XDG_RUNTIME_DIR");
  temp.Set(folder.Path());
  const std::string inTemp = InstanceLockPathFor(nullptr, folder.Path(), ::geteuid());

  runtime.Unset();
  EXPECT_EQ(DefaultInstanceLockPath(), inTemp);
  runtime.Set(missing);
  EXPECT_EQ(DefaultInstanceLockPath(), inTemp);
  if (canGiveAway) {
    runtime.Set(theirs);
    EXPECT_EQ(DefaultInstanceLockPath(), inTemp);
  }
  runtime.Set(own);
  EXPECT_EQ(DefaultInstanceLockPath(), own + "/corvellanth4.lock");

  // Without a runtime folder two copies still see each other.
  InstanceLock first(inTemp), second(inTemp);
  EXPECT_TRUE(second.AnotherInstanceRunning());
}

}  // namespace
}  // namespace corv::platform
