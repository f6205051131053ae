/*
 * Finds where two successive draw lists can differ and turns that into rectangles. FrameChanges
 * pairs the draws of both lists and marks places in a DamageGrid, which TakeRects later reads out
 * and resets. Marking too much only costs time while marking too little leaves stale pixels, so
 * doubtful cases mark the whole grid.
 */
#include "engine/FrameDamage.h"

#include <algorithm>

namespace corv::engine {

// Tile counts round up: a height of 600 gives 38 rows, the last only 8 pixels high. The
// initializers read members set before them, so the declaration order matters.
DamageGrid::DamageGrid(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      columns_((width_ + kTile - 1) / kTile),
      rows_((height_ + kTile - 1) / kTile),
      tiles_(static_cast<std::size_t>(columns_) * rows_, 0) {}

void DamageGrid::MarkAll() { std::fill(tiles_.begin(), tiles_.end(), 1); }

void DamageGrid::Mark(const PixelRect& area) {
  // Cutting to the frame first keeps the tile indices below inside tiles_.
  const PixelRect shown = area.Intersected({0, 0, width_, height_});
  if (shown.IsEmpty()) return;
  // The bottom edge is exclusive, hence the - 1: rows 10 .. 31 (bottom 32) touch tile rows 0 and
  // 1, not 2.
  for (int row = shown.top / kTile; row <= (shown.bottom - 1) / kTile; ++row) {
    std::uint8_t* tile = tiles_.data() + static_cast<std::size_t>(row) * columns_;
    std::fill(tile + shown.left / kTile, tile + (shown.right - 1) / kTile + 1, 1);
  }
}

void DamageGrid::TakeRects(std::vector<PixelRect>& rects) {
  rects.clear();
  for (int row = 0; row < rows_; ++row) {
    std::uint8_t* tile = tiles_.data() + static_cast<std::size_t>(row) * columns_;
    const int top = row * kTile;
    const int bottom = std::min(top + kTile, height_);
    for (int column = 0; column < columns_;) {
      if (!tile[column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && tile[column]) tile[column++] = 0;
      // With tiles 2, 3 and 4 marked, this gives columns 32 .. 79 as one rectangle.
      rects.push_back({first * kTile, top, std::min(column * kTile, width_), bottom});
    }
  }
}

namespace {

bool SameDraw(const DrawRecord& a, const DrawRecord& b) {
  return a.what == b.what && a.place == b.place;
}

// The old place must be repainted to uncover what lay there, the new one to show the draw.
void MarkBoth(const DrawRecord& a, const DrawRecord& b, DamageGrid& damage) {
  damage.Mark(a.place);
  damage.Mark(b.place);
}

}  // namespace

void FrameChanges::Mark(const std::vector<DrawRecord>& before, const std::vector<DrawRecord>& now,
                        DamageGrid& damage) {
  if (now.empty() || !now.front().coversFrame || before.empty() || !before.front().coversFrame) {
    damage.MarkAll();
    return;
  }
  // A frame usually repeats the draws of the one before in the same order.
  const bool sameSlots =
      before.size() == now.size() &&
      std::equal(before.begin(), before.end(), now.begin(),
                 [](const DrawRecord& a, const DrawRecord& b) { return a.slot == b.slot; });
  // With equal slots in equal order, draws pair up by index and the map is not needed.
  if (sameSlots) {
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (!SameDraw(before[i], now[i])) MarkBoth(before[i], now[i], damage);
    }
    return;
  }
  // Marks set before the match was given up do no harm, as the whole grid is marked then.
  if (!MarkMatchedBySlot(before, now, damage)) damage.MarkAll();
}

// From A B C to A C D, A and C match, D is marked as new and B as gone. From A B C to B A C, A
// matches an earlier index than B did, so the result is false.
bool FrameChanges::MarkMatchedBySlot(const std::vector<DrawRecord>& before,
                                     const std::vector<DrawRecord>& now, DamageGrid& damage) {
  beforeIndex_.clear();
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Two draws with one slot cannot be told apart.
    if (!beforeIndex_.emplace(before[i].slot, i).second) return false;
  }
  beforeMatched_.assign(before.size(), false);
  std::size_t lastMatched = 0;
  bool anyMatched = false;
  for (const DrawRecord& draw : now) {
    const auto match = beforeIndex_.find(draw.slot);
    if (match == beforeIndex_.end()) {
      damage.Mark(draw.place);
      continue;
    }
    const std::size_t i = match->second;
    // Two draws that changed places in the order may change what shows where they overlap.
    if (beforeMatched_[i] || (anyMatched && i < lastMatched)) return false;
    beforeMatched_[i] = true;
    lastMatched = i;
    anyMatched = true;
    if (!SameDraw(before[i], draw)) MarkBoth(before[i], draw, damage);
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!beforeMatched_[i]) damage.Mark(before[i].place);
  }
  return true;
}

}  // namespace corv::engine
