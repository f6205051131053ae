/*
 * Checks that ResolvePath finds files whose names are asked for in another case or with
 * backslashes, and answers with the names as they are on disk. Each test starts with a fresh
 * folder filled by SetUp. The tests need a file system that tells cases apart, since one of them
 * keeps two names differing only in case side by side.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/PathResolver.h"

namespace corv::platform {
namespace {

class PathResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Write("fish/Fish1.bmp");
    root.Write("Misc/preview.bmp");
    root.Write("Bottom/Sand.BMP");
  }
  // The real path of an entry below the root, as the resolver should name it.
  std::string Real(const std::string& relative) const { return root / relative; }
  std::optional<std::string> Resolve(const std::string& relative) const {
    return ResolvePath(root / relative);
  }

  testing::TempFolder root;
};

TEST_F(PathResolverTest, FindsEveryComponentInAnyCaseWithEitherSeparator) {
  struct Case {
    std::string asked, found;
  };
  // Doubled separators become one, while a separator at the end is kept as a slash.
  const Case cases[] = {
      {"fish/Fish1.bmp", "fish/Fish1.bmp"},
      {"Fish/fish1.BMP", "fish/Fish1.bmp"},
      {"FISH\\FISH1.BMP", "fish/Fish1.bmp"},
      {"misc\\Preview.bmp", "Misc/preview.bmp"},
      {"bottom/sand.bmp", "Bottom/Sand.BMP"},
      {"Bottom//sand.bmp", "Bottom/Sand.BMP"},
      {"fish\\", "fish/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Resolve(c.asked), Real(c.found)) << c.asked;
  }
}

TEST_F(PathResolverTest, WholeWindowsStylePathBelowTheRoot) {
  std::string windowsStyle = root.Path() + "\\MISC\\PREVIEW.BMP";
  EXPECT_EQ(ResolvePath(windowsStyle), Real("Misc/preview.bmp"));
}

TEST_F(PathResolverTest, MissingComponentsGiveNothing) {
  // These cover a missing file, a missing folder, a file used as a folder, a mere beginning of a
  // name, and a file that exists only one folder further down.
  for (const char* asked : {"fish/Fish2.bmp", "Plants/Fish1.bmp", "fish/Fish1.bmp/more",
                            "fis/Fish1.bmp", "fish1.bmp"}) {
    EXPECT_EQ(Resolve(asked), std::nullopt) << asked;
  }
  EXPECT_EQ(ResolvePath(""), std::nullopt);
}

TEST_F(PathResolverTest, DotDotStepsBackAfterItsFolderIsFound) {
  // The ".." stays in the answer instead of being folded away, and the folder before it must
  // exist, so "Plants/.." gives nothing.
  EXPECT_EQ(Resolve("FISH/../misc/PREVIEW.bmp"), Real("fish/../Misc/preview.bmp"));
  EXPECT_EQ(Resolve("Plants/../Misc/preview.bmp"), std::nullopt);
}

TEST_F(PathResolverTest, ExactNameWinsOverOtherCases) {
  // Now PREVIEW.bmp and preview.bmp both exist. Capitals sort before small letters, so PREVIEW.bmp
  // is first in name order.
  root.Write("Misc/PREVIEW.bmp", "upper");
  EXPECT_EQ(Resolve("Misc/PREVIEW.bmp"), Real("Misc/PREVIEW.bmp"));
  EXPECT_EQ(Resolve("Misc/preview.bmp"), Real("Misc/preview.bmp"));
  // Neither spelling exact: the first in name order, so every run picks the same file.
  EXPECT_EQ(Resolve("Misc/Preview.bmp"), Real("Misc/PREVIEW.bmp"));
}

TEST_F(PathResolverTest, RelativePathsStartInTheCurrentFolder) {
  const auto previous = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back before the result is
  // checked.
  std::filesystem::current_path(root.Path());
  const std::optional<std::string> found = ResolvePath("MISC\\preview.BMP");
  std::filesystem::current_path(previous);
  EXPECT_EQ(found, "Misc/preview.bmp");
}

}  // namespace
}  // namespace corv::platform
