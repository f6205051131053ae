/*
 * Checks how the install folder is found and what the user is told when it or its files cannot be
 * used. The path rules are tested first as plain functions of a home and an executable path, then
 * through FindInstallPath, which reads CORVELLANTH_HOME and the running program's own location.
 * That variable belongs to the whole process, so the test that changes it clears it again at its
 * end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/InstallRoot.h"

namespace corv::platform {
namespace {

TEST(InstallRoot, BesideTheProgramsFolderUnlessAHomeIsGiven) {
  struct Case {
    std::optional<std::string_view> home;
    std::string_view executable;
    std::string_view path;
  };
  // Without a home, or with an empty one, the last two parts of the executable's path, bin and the
  // program, give way to lib/corvellanth4/. A home wins over the executable, and the result ends
  // in exactly one slash whether or not the home had one.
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
  // Kept for the comparison below: OwnInstallPath has to give this same path even while the
  // variable points elsewhere.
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

TEST(InstallRoot, AFolderThatCannotBeUsedIsNamedWithTheReason) {
  testing::TempFolder folder;
  folder.Write("file");
  std::filesystem::create_directory(folder / "locked");
  std::filesystem::permissions(folder / "locked", std::filesystem::perms::none);
  EXPECT_EQ(InstallFolderProblem(folder.Path() + "/"), std::nullopt);
  struct Case {
    std::string path;
    std::string reason;
  };
  // The first two reasons are the system's own error texts. The path "file" without a slash can be
  // looked up without an error, so it needs a reason of its own.
  std::vector<Case> cases = {{folder / "missing/", "No such file or directory"},
                             {folder / "file/", "Not a directory"},
                             {folder / "file", "it is not a folder"}};
  // Permissions do not hold the superuser back.
  if (::geteuid() != 0) cases.push_back({folder / "locked/", "Permission denied"});
  for (const Case& c : cases) {
    EXPECT_EQ(InstallFolderProblem(c.path),
              "corvellanth: the install folder " + c.path + " cannot be used (" + c.reason +
                  "): the program runs without its pictures, sound and help");
  }
  // Restores access before the temporary folder goes, since a recursive removal would have to open
  // this one. The checks above are EXPECTs, so a failed one still gets here.
  std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
}

TEST(InstallRoot, MissingFilesAreNamedInTheFolderAFewAtATime) {
  const std::string home = "/opt/aquarium/";
  EXPECT_EQ(MissingFilesNote(home, {}), "");
  // The home is cut from the front of each name and backslashes become slashes.
  EXPECT_EQ(MissingFilesNote(home, {home + "fish\\1Angel1.bmp", home + "bubbles1.wav"}),
            "corvellanth: missing from the install folder /opt/aquarium/: fish/1Angel1.bmp, "
            "bubbles1.wav");
  std::vector<std::string> many;
  // Eleven names: the note lists the first 8 and counts the other 3.
  for (int i = 1; i <= 11; ++i) many.push_back(home + "Misc\\" + std::to_string(i) + ".bmp");
  EXPECT_EQ(MissingFilesNote(home, many),
            "corvellanth: missing from the install folder /opt/aquarium/: Misc/1.bmp, "
            "Misc/2.bmp, Misc/3.bmp, Misc/4.bmp, Misc/5.bmp, Misc/6.bmp, Misc/7.bmp, Misc/8.bmp "
            "and 3 more");
}

}  // namespace
}  // namespace corv::platform
