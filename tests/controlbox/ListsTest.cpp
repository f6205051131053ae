/*
 * Checks how the dialog's picture and font lists are built: a folder holding one entry of many
 * kinds shows which count as bitmaps, and small name lists show the sorting and merging of fonts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "controlbox/Lists.h"

namespace corv::controlbox {
namespace {

TEST(WaterBitmaps, OrdinaryBmpFilesInListingOrderSpeltAsInTheFolder) {
  testing::TempFolder folder;
  folder.Write("a.BMP");
  folder.Write("b.bmp");
  folder.Write("c.jpg");
  // Neither a leading dot nor the bare name "bmp" counts, while g.bmp does, because its link leads
  // to an ordinary file.
  folder.Write(".hidden.bmp");
  folder.Write("bmp");
  std::filesystem::create_directory(folder / "d.bmp");
  ASSERT_EQ(::mkfifo((folder / "e.bmp").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "f.bmp");
  std::filesystem::create_symlink(folder / "a.BMP", folder / "g.bmp");
  std::filesystem::create_symlink(folder / "gone", folder / "h.bmp");

  // Directory order is unspecified, so the expected order is taken from the same kind of
  // iteration.
  std::vector<std::string> listed;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    if (name == "a.BMP" || name == "b.bmp" || name == "g.bmp") listed.push_back(name);
  }
  EXPECT_EQ(WaterBitmaps(folder.Path()), listed);
}

TEST(WaterBitmaps, AMissingFolderOrAFileInItsPlaceListsNothing) {
  testing::TempFolder folder;
  folder.Write("water");
  EXPECT_TRUE(WaterBitmaps(folder / "missing").empty());
  EXPECT_TRUE(WaterBitmaps(folder / "water").empty());
}

TEST(FontList, SortedWithoutRegardToCaseEachNameOnce) {
  // The spelling met first stays: "A" precedes "a", and "b" precedes "B".
  EXPECT_EQ(FontList({"b", "A", "a", "C", "B", "b"}), (std::vector<std::string>{"A", "b", "C"}));
  EXPECT_EQ(FontList({"Liberation Sans", "DejaVu Sans", "dejavu sans mono"}),
            (std::vector<std::string>{"DejaVu Sans", "dejavu sans mono", "Liberation Sans"}));
  EXPECT_TRUE(FontList({}).empty());
}

}  // namespace
}  // namespace corv::controlbox
