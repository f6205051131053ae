#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/InstallRoot.h"

namespace corv::platform {
namespace {

TEST(InstallRoot, BesideTheProgramsFolderUnlessAHomeIsGiven) {
  struct Case {
    std::optional<std::string_view> home;
    std::string_view executable;
    std::string_view path;
  };
  const Case cases[] = {
      {std::nullopt, "/usr/local/bin/corvellanth", "/usr/local/lib/corvellanth4/"},
      {std::nullopt, "/w/build/debug/bin/corvellanth", "/w/build/debug/lib/corvellanth4/"},
      {"", "/opt/c/bin/corvellanth", "/opt/c/lib/corvellanth4/"},
      {"/srv/aquarium", "/usr/bin/corvellanth", "/srv/aquarium/"},
      {"/srv/aquarium/", "/usr/bin/corvellanth", "/srv/aquarium/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InstallPathFor(c.home, c.executable), c.path) << c.executable;
  }
}

TEST(InstallRoot, AProgramInsideTheInstallFolderUsesItsOwnFolderUnlessAHomeIsGiven) {
  EXPECT_EQ(ResidentInstallPathFor(std::nullopt, "/usr/lib/corvellanth4/ControlBox"),
            "/usr/lib/corvellanth4/");
  EXPECT_EQ(ResidentInstallPathFor("", "/usr/lib/corvellanth4/ControlBox"),
            "/usr/lib/corvellanth4/");
  EXPECT_EQ(ResidentInstallPathFor("/srv/aquarium", "/usr/lib/corvellanth4/ControlBox"),
            "/srv/aquarium/");
}

TEST(InstallRoot, TheRunningProgramFindsItsOwnTree) {
  ::unsetenv("CORVELLANTH_HOME");
  const std::string path = FindInstallPath();
  // This test program lies in build/<preset>/bin like the screen saver.
  EXPECT_TRUE(path.ends_with("/lib/corvellanth4/")) << path;
  EXPECT_EQ(path.front(), '/');
  ::setenv("CORVELLANTH_HOME", "/somewhere/else", 1);
  EXPECT_EQ(FindInstallPath(), "/somewhere/else/");
  // The programs this one starts in its place come with it, wherever the pictures are.
  EXPECT_EQ(OwnInstallPath(), path);
  ::unsetenv("CORVELLANTH_HOME");
}

}  // namespace
}  // namespace corv::platform
