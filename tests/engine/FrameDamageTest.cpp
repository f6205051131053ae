// Which parts of a frame are composed again: the tiles a change touches, and the cases where
// only the whole frame is safe.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FrameDamage.h"

namespace corv::engine {
namespace {

// The expectations below mix kTile with plain pixel numbers, so they hold for a 16-pixel tile.
constexpr int kTile = DamageGrid::kTile;

}  // namespace

// Outside the unnamed namespace because googletest finds it through the namespace of PixelRect,
// and because FrameComposerTest.cpp declares it and relies on this one definition.
void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "[" << r.left << "," << r.top << " .. " << r.right << "," << r.bottom << ")";
}

namespace {

std::vector<PixelRect> Taken(DamageGrid& grid) {
  std::vector<PixelRect> rects;
  grid.TakeRects(rects);
  return rects;
}

TEST(DamageGrid, MarksTheTilesARectangleTouchesAsOneRunPerTileRow) {
  DamageGrid grid(100, 40);     // 7 x 3 tiles, the last column and row cut at the edges
  // x 20 lies in column 1, and y 10 to 16 in rows 0 and 1; equal runs in two rows are not merged.
  grid.Mark({20, 10, 21, 17});  // one pixel wide, across the first tile-row boundary
  EXPECT_EQ(Taken(grid),
            (std::vector<PixelRect>{{kTile, 0, 2 * kTile, kTile}, {kTile, kTile, 2 * kTile, 32}}));
  EXPECT_TRUE(Taken(grid).empty()) << "taking the rectangles clears the marks";

  // Cut to the frame, this touches the columns starting at 80 and 96, joined into one run up to
  // 100. The mark after it reaches pixel 0,0 alone, yet comes out first, as rectangles follow the
  // rows and not the order of marking.
  grid.Mark({90, 35, 500, 500});
  grid.Mark({-50, -50, 1, 1});
  EXPECT_EQ(Taken(grid), (std::vector<PixelRect>{{0, 0, kTile, kTile}, {80, 32, 100, 40}}));
}

TEST(DamageGrid, TilesMarkedSideBySideJoinAndOffFrameAreasMarkNothing) {
  // Four tiles in one row. Columns 0, 3 and 1 get marked, so 0 and 1 join and the gap from 32 to
  // 48 stays.
  DamageGrid grid(64, 16);
  grid.Mark({0, 0, 5, 5});
  grid.Mark({50, 3, 55, 4});
  grid.Mark({17, 0, 20, 1});
  grid.Mark({64, 0, 90, 16});  // beyond the right edge
  grid.Mark({10, 16, 20, 30});
  grid.Mark({30, 5, 30, 9});  // empty
  EXPECT_EQ(Taken(grid), (std::vector<PixelRect>{{0, 0, 32, 16}, {48, 0, 64, 16}}));

  grid.MarkAll();
  EXPECT_EQ(Taken(grid), (std::vector<PixelRect>{{0, 0, 64, 16}}));
}

// Frames as lists of draws over an opaque base the size of a 64 x 64 frame.
class FrameChangesTest : public ::testing::Test {
 protected:
  using Picture = std::shared_ptr<const RunPicture>;

  static DrawRecord Base() { return {1, Fill{0x123456}, {0, 0, 64, 64}, true}; }
  // Without a picture given, the sprite shows pictureA_; the final false says it does not cover
  // the frame.
  DrawRecord Sprite(std::uint64_t slot, int x, int y, const Picture& picture = nullptr) const {
    return {slot, picture ? picture : pictureA_, PixelRect::Placed(x, y, 8, 8), false};
  }
  std::vector<PixelRect> Changes(const std::vector<DrawRecord>& before,
                                 const std::vector<DrawRecord>& now) {
    // A new grid for each call, so marks cannot carry over between cases.
    DamageGrid grid(64, 64);
    changes_.Mark(before, now, grid);
    return Taken(grid);
  }
  static std::vector<PixelRect> Tile(int column, int row) {
    return {{column * kTile, row * kTile, (column + 1) * kTile, (row + 1) * kTile}};
  }
  static std::vector<PixelRect> WholeFrame() {
    std::vector<PixelRect> rows;
    for (int row = 0; row < 4; ++row) rows.push_back({0, row * kTile, 64, (row + 1) * kTile});
    return rows;
  }

  // Both are empty pictures, so the other-picture case can be told by the pointer alone.
  const Picture pictureA_ = std::make_shared<const RunPicture>();
  const Picture pictureB_ = std::make_shared<const RunPicture>();
  FrameChanges changes_;
};

TEST_F(FrameChangesTest, AFrameLikeTheOneBeforeChangesNothing) {
  const std::vector<DrawRecord> frame = {Base(), Sprite(2, 3, 3), Sprite(3, 40, 40)};
  EXPECT_TRUE(Changes(frame, frame).empty());
}

TEST_F(FrameChangesTest, EachChangedDrawMarksWhereItWasAndWhereItIs) {
  struct Case {
    std::string what;
    std::vector<DrawRecord> before, now;
    std::vector<PixelRect> marked;
  };
  // Draws are paired by slot rather than by place in the list: with slot 3 put in between, slot 4
  // moves from index 2 to 3 yet marks nothing. The sprite at -4,60 spans -4 to 4 and 60 to 68,
  // which the frame cuts down to tile 0,3.
  const std::vector<Case> cases = {
      {"moved",
       {Base(), Sprite(2, 3, 3)},
       {Base(), Sprite(2, 3, 35)},
       {Tile(0, 0)[0], Tile(0, 2)[0]}},
      {"other picture",
       {Base(), Sprite(2, 35, 3)},
       {Base(), Sprite(2, 35, 3, pictureB_)},
       Tile(2, 0)},
      {"new", {Base()}, {Base(), Sprite(2, 50, 50)}, Tile(3, 3)},
      {"gone", {Base(), Sprite(2, 50, 3)}, {Base()}, Tile(3, 0)},
      {"new in the middle of the order",
       {Base(), Sprite(2, 3, 3), Sprite(4, 40, 40)},
       {Base(), Sprite(2, 3, 3), Sprite(3, 20, 50), Sprite(4, 40, 40)},
       Tile(1, 3)},
      {"partly off the frame", {Base(), Sprite(2, -4, 60)}, {Base()}, Tile(0, 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Changes(c.before, c.now), c.marked) << c.what;
}

TEST_F(FrameChangesTest, TheWholeFrameIsComposedWhereTheChangesCannotBeTold) {
  // Both frames are alike in the case that uses this, yet without an opaque base old pixels could
  // show through what is drawn again.
  DrawRecord seeThroughBase = Base();
  seeThroughBase.coversFrame = false;
  DrawRecord otherBase = Base();
  otherBase.what = Fill{0};
  struct Case {
    std::string what;
    std::vector<DrawRecord> before, now;
  };
  const std::vector<Case> cases = {
      {"no opaque base", {seeThroughBase, Sprite(2, 3, 3)}, {seeThroughBase, Sprite(2, 3, 3)}},
      {"none before", {}, {Base()}},
      {"other base", {Base()}, {otherBase}},
      // The two overlap; which shows on top changes with the order.
      {"order swapped",
       {Base(), Sprite(2, 3, 3), Sprite(3, 5, 5)},
       {Base(), Sprite(3, 5, 5), Sprite(2, 3, 3)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Changes(c.before, c.now), WholeFrame()) << c.what;
}

}  // namespace
}  // namespace corv::engine
