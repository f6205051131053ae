#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/RunPicture.h"

namespace corv::engine {

// A draw that writes one pixel value over its whole place.
struct Fill {
  std::uint32_t pixel = 0;
  bool operator==(const Fill&) const = default;
};

// What a draw put on the frame: a fill, or a picture (a sprite's frame or a rendered text),
// which the record keeps alive. Two pictures are the same draw only when they are one object.
using Drawn = std::variant<Fill, std::shared_ptr<const RunPicture>>;

// What one draw of a frame put where. Two frames' lists of these tell which parts of the
// frame can differ between them, so that only those parts are composed again.
struct DrawRecord {
  // Who drew: the same sprite (or the n-th text, the n-th fill) of the next frame has the same
  // slot, so a draw is matched with its counterpart of the frame before.
  std::uint64_t slot = 0;
  Drawn what;
  PixelRect place;  // where it lands, before any cut at the frame's edges
  // It covers the whole frame with opaque pixels, so nothing under it shows.
  bool coversFrame = false;
};

// The frame divided into tiles, each marked when its pixels may differ from those the frame
// showed before.
class DamageGrid {
 public:
  static constexpr int kTile = 16;

  DamageGrid(int width, int height);

  void MarkAll();
  // Marks every tile the rectangle touches; what lies off the frame is ignored.
  void Mark(const PixelRect& area);

  // The marked area as rectangles one tile row high, each a run of marked tiles cut at the
  // frame's edges, top to bottom and left to right; the marks are cleared.
  void TakeRects(std::vector<PixelRect>& rects);

 private:
  int width_;
  int height_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> tiles_;
};

// Marks in `damage` every part of the frame where `now` may draw other pixels than `before`
// drew: each draw that is new, gone or changed marks where it lands. A pixel outside the marks
// is drawn by the same draws in the same order in both frames, over the same opaque base, so
// it keeps its value. Where that cannot be told (no opaque base at the bottom of the frame,
// or the order of the draws changed) the whole frame is marked.
class FrameChanges {
 public:
  void Mark(const std::vector<DrawRecord>& before, const std::vector<DrawRecord>& now,
            DamageGrid& damage);

 private:
  bool MarkMatchedBySlot(const std::vector<DrawRecord>& before, const std::vector<DrawRecord>& now,
                         DamageGrid& damage);

  std::unordered_map<std::uint64_t, std::size_t> beforeIndex_;
  std::vector<bool> beforeMatched_;
};

}  // namespace corv::engine
