#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TempFolder.h"
#include "platform/InstanceLock.h"

namespace corv::platform {
namespace {

TEST(InstanceLock, TheSecondLockSeesTheFirstUntilItEnds) {
  testing::TempFolder folder;
  const std::string path = folder / "lock";
  {
    InstanceLock first(path);
    EXPECT_TRUE(first.Held());
    EXPECT_FALSE(first.AnotherInstanceRunning());
    InstanceLock second(path);
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.AnotherInstanceRunning());
  }
  InstanceLock afterwards(path);
  EXPECT_TRUE(afterwards.Held());
  EXPECT_FALSE(afterwards.AnotherInstanceRunning());
}

TEST(InstanceLock, AnotherProcessSeesTheLock) {
  testing::TempFolder folder;
  const std::string path = folder / "lock";
  const std::string otherProcessTakes = "flock --nonblock " + path + " true";
  {
    InstanceLock lock(path);
    EXPECT_NE(std::system(otherProcessTakes.c_str()), 0);
  }
  EXPECT_EQ(std::system(otherProcessTakes.c_str()), 0);
}

TEST(InstanceLock, ALockThatCannotBeOpenedMeansNoOtherInstance) {
  InstanceLock lock("/nonexistent-folder/corvellanth4.lock");
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(lock.AnotherInstanceRunning());
}

TEST(InstanceLock, LivesInTheRuntimeFolderElseInTheTemporaryOneNamedForTheUser) {
  EXPECT_EQ(InstanceLockPathFor("/run/user/1000", "/tmp", 1000),
            "/run/user/1000/corvellanth4.lock");
  EXPECT_EQ(InstanceLockPathFor(nullptr, "/tmp", 1000), "/tmp/corvellanth4-1000.lock");
  EXPECT_EQ(InstanceLockPathFor("", "/var/tmp/", 7), "/var/tmp/corvellanth4-7.lock");
}

}  // namespace
}  // namespace corv::platform
