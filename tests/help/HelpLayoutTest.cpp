/*
 * Pins the arithmetic by which the help window is laid out: the sizes of view and tree that follow
 * from an outer window size, and the conversion between twips and pixels. Everything here is plain
 * numbers, so no window is created.
 */
#include <gtest/gtest.h>

#include "help/HelpLayout.h"

namespace corv::help {
namespace {

struct LayoutCase {
  int width;
  int height;
  int viewWidth;
  int viewHeight;
  int treeHeight;
};

class ResizeFormulas : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ResizeFormulas, GiveTheViewAndTreeSizes) {
  const LayoutCase& c = GetParam();
  const ResizeLayout layout = LayoutForOuterSize(c.width, c.height);
  EXPECT_EQ(layout.viewWidth, c.viewWidth);
  EXPECT_EQ(layout.viewHeight, c.viewHeight);
  EXPECT_EQ(layout.treeHeight, c.treeHeight);
}

// By these rows the view is the outer width less 3000 and the outer height less 650, and the tree
// is the outer height less 950, none of them below 0: 11250 x 6575 gives 8250, 5925 and 5625.
INSTANTIATE_TEST_SUITE_P(
    OuterSizes, ResizeFormulas,
    ::testing::Values(LayoutCase{11250, 6575, 8250, 5925, 5625},  // the size after loading
                      LayoutCase{3000, 650, 0, 0, 0},             // each formula exactly at 0
                      LayoutCase{3001, 951, 1, 301, 1},           // one twip above
                      LayoutCase{2999, 900, 0, 250, 0},           // view width clamped
                      LayoutCase{5000, 649, 2000, 0, 0},          // view height clamped
                      LayoutCase{0, 0, 0, 0, 0},                  // minimized
                      LayoutCase{-120, -480, 0, 0, 0}));          // a frame larger than the window

TEST(ResizeFormulas, GrowWithTheWindowTwipForTwip) {
  const ResizeLayout before = LayoutForOuterSize(11250, 6575);
  const ResizeLayout wider = LayoutForOuterSize(12250, 6575);
  EXPECT_EQ(wider.viewWidth - before.viewWidth, 1000);
  EXPECT_EQ(wider.viewHeight, before.viewHeight);
  EXPECT_EQ(wider.treeHeight, before.treeHeight);

  const ResizeLayout taller = LayoutForOuterSize(11250, 7575);
  EXPECT_EQ(taller.viewHeight - before.viewHeight, 1000);
  EXPECT_EQ(taller.treeHeight - before.treeHeight, 1000);
  EXPECT_EQ(taller.viewWidth, before.viewWidth);
}

// Pixels are twips times dots per inch over 1440: 22 x 96 / 1440 is 1.47 and gives 1, while 23
// gives 1.53 and so 2.
TEST(TwipConversions, FifteenTwipsAPixelAt96DotsPerInch) {
  EXPECT_EQ(TwipsToPixels(15, 96), 1);
  EXPECT_EQ(TwipsToPixels(11250, 96), 750);
  EXPECT_EQ(PixelsToTwips(750, 96), 11250);
  EXPECT_EQ(TwipsToPixels(22, 96), 1);  // rounded, not cut
  EXPECT_EQ(TwipsToPixels(23, 96), 2);
}

TEST(TwipConversions, ScaleWithTheScreensDotsPerInch) {
  EXPECT_EQ(TwipsToPixels(1440, 192), 192);
  EXPECT_EQ(TwipsToPixels(11250, 144), 1125);
  EXPECT_EQ(PixelsToTwips(1125, 144), 11250);
}

}  // namespace
}  // namespace corv::help
