/*
 * Collects a frame's draws in a list, then lets Compose compare that list with the one composed
 * last and repaint the tiles that differ. The differing tiles arrive as rectangles sorted by tile
 * row. Each row gathers the draws that touch it, picks a starting draw per tile and replays from
 * there upward. Afterwards the two lists change places, so shownDraws_ describes what the target's
 * pixels now hold. This works only while the caller passes pixels that still hold that frame, or
 * calls Forget first.
 */
#include "engine/FrameComposer.h"

#include <algorithm>

namespace corv::engine {
namespace {

// The slots of DrawRecord: what drew, then which of its draws in the frame this is.
constexpr std::uint64_t kSpriteSlot = 1ull << 56;
constexpr std::uint64_t kTextSlot = 2ull << 56;
constexpr std::uint64_t kFillSlot = 3ull << 56;

void FillArea(const PixelTarget& frame, const PixelRect& area, std::uint32_t pixel) {
  for (int row = area.top; row < area.bottom; ++row) {
    // The pitch counts pixels here, not bytes, because the pointer steps by whole 32-bit pixels.
    std::uint32_t* line = frame.pixels + static_cast<std::ptrdiff_t>(row) * frame.pitch;
    std::fill(line + area.left, line + area.right, pixel);
  }
}

}  // namespace

FrameComposer::FrameComposer(int width, int height)
    : width_(width), height_(height), damage_(width, height) {}

void FrameComposer::Clear(std::uint32_t pixel) {
  // Earlier draws of the frame stay in the list; tiles simply start at this fill, since it hides
  // everything recorded before it.
  Record(kFillSlot | fillDraws_++, Fill{pixel}, {0, 0, width_, height_}, true);
}

void FrameComposer::DrawSprite(int sprite, Picture picture, int x, int y) {
  // Sprite numbers start at 1, as the index below subtracts one.
  if (!picture || sprite < 1) return;
  const PixelRect place = PixelRect::Placed(x, y, picture->Width(), picture->Height());
  const PixelRect whole{0, 0, width_, height_};
  if (!place.Overlaps(whole)) return;
  const auto index = static_cast<std::size_t>(sprite - 1);
  if (index >= spriteDraws_.size()) spriteDraws_.resize(index + 1, 0);
  std::uint16_t& drawn = spriteDraws_[index];
  // The second draw of sprite 5 gets kSpriteSlot | 5 << 16 | 1, or 0x0100000000050001.
  const std::uint64_t slot = kSpriteSlot | static_cast<std::uint64_t>(sprite) << 16 | drawn;
  // The count stops at 0xFFFF rather than wrapping to 0, so further draws of the sprite share the
  // last slot instead of taking that of its first draw.
  if (drawn < 0xFFFF) ++drawn;
  // Worked out before the next line moves the picture away.
  const bool coversFrame = picture->IsSolid() && place.Intersected(whole) == whole;
  Record(slot, std::move(picture), place, coversFrame);
}

void FrameComposer::DrawText(Picture picture, int x, int y) {
  if (!picture) return;
  const PixelRect place = PixelRect::Placed(x, y, picture->Width(), picture->Height());
  if (!place.Overlaps({0, 0, width_, height_})) return;
  // Texts are numbered by order among those that touch the frame. When one disappears, the later
  // ones are compared with a different text and both places are marked.
  Record(kTextSlot | textDraws_++, std::move(picture), place, false);
}

void FrameComposer::Record(std::uint64_t slot, Drawn what, const PixelRect& place,
                           bool coversFrame) {
  draws_.push_back({slot, std::move(what), place, coversFrame});
}

// Tile row by tile row; each tile from the last draw that hides it wholly, in the order drawn.
const std::vector<PixelRect>& FrameComposer::Compose(const PixelTarget& frame) {
  if (forgotten_) {
    damage_.MarkAll();
  } else {
    changes_.Mark(shownDraws_, draws_, damage_);
  }
  // Taking the rectangles also clears the grid, so the next frame starts without marks.
  damage_.TakeRects(damageRects_);
  for (std::size_t first = 0; first < damageRects_.size();) {
    std::size_t end = first;
    while (end < damageRects_.size() && damageRects_[end].top == damageRects_[first].top) ++end;
    ComposeBand(frame, first, end);
    first = end;
  }
  // The swap keeps both lists' storage in use. DropDraws then empties the older list and lets go
  // of its pictures.
  std::swap(shownDraws_, draws_);
  DropDraws();
  forgotten_ = false;
  return damageRects_;
}

// The changed rectangles first .. end - 1 of one tile row. Neighbouring tiles that start at the
// same draw are composed together.
void FrameComposer::ComposeBand(const PixelTarget& frame, std::size_t firstRect,
                                std::size_t endRect) {
  const int top = damageRects_[firstRect].top;
  const int bottom = damageRects_[firstRect].bottom;
  // These hold pointers into draws_, so they are rebuilt for each tile row and must not be used
  // after the list changes.
  bandDraws_.clear();
  bandOpaque_.clear();
  for (const DrawRecord& draw : draws_) {
    if (draw.place.top >= bottom || draw.place.bottom <= top) continue;
    bandDraws_.push_back(&draw);
    // Kept in step with bandDraws_: the same index means the same draw in both.
    bandOpaque_.push_back(OpaqueColumns(draw, top, bottom));
  }
  constexpr int kTile = DamageGrid::kTile;
  for (std::size_t r = firstRect; r < endRect; ++r) {
    const PixelRect& rect = damageRects_[r];
    int left = rect.left;
    std::size_t from = FirstShownDraw(left, std::min(left + kTile, rect.right));
    // For a rectangle 0 .. 64 whose tiles start at draws 2, 2, 5, 5, columns 0 .. 31 are composed
    // from draw 2 and columns 32 .. 63 from draw 5.
    for (int tile = left + kTile; tile < rect.right; tile += kTile) {
      const std::size_t tileFrom = FirstShownDraw(tile, std::min(tile + kTile, rect.right));
      if (tileFrom == from) continue;
      ComposeArea(frame, {left, top, tile, bottom}, from);
      left = tile;
      from = tileFrom;
    }
    ComposeArea(frame, {left, top, rect.right, bottom}, from);
  }
}

// The last of the tile row's draws that hides the columns left .. right - 1 wholly; the first
// draw where none does.
std::size_t FrameComposer::FirstShownDraw(int left, int right) const {
  for (std::size_t d = bandDraws_.size(); d > 0; --d) {
    const RunPicture::Columns& opaque = bandOpaque_[d - 1];
    if (opaque.left <= left && opaque.right >= right) return d - 1;
  }
  return 0;
}

void FrameComposer::ComposeArea(const PixelTarget& frame, const PixelRect& area,
                                std::size_t fromDraw) const {
  // Replayed in the order recorded, so later draws land on top.
  for (std::size_t d = fromDraw; d < bandDraws_.size(); ++d) {
    if (bandDraws_[d]->place.Overlaps(area)) Replay(frame, *bandDraws_[d], area);
  }
}

RunPicture::Columns FrameComposer::OpaqueColumns(const DrawRecord& draw, int top, int bottom) {
  if (const auto* picture = std::get_if<Picture>(&draw.what)) {
    return (*picture)->OpaqueColumns(top, bottom, draw.place.left, draw.place.top);
  }
  // A fill that ends partway down the tile row does not hide the pixels below its edge, so it
  // cannot be a starting draw.
  return top >= draw.place.top && bottom <= draw.place.bottom
             ? RunPicture::Columns{draw.place.left, draw.place.right}
             : RunPicture::Columns{};
}

void FrameComposer::Replay(const PixelTarget& frame, const DrawRecord& draw,
                           const PixelRect& clip) {
  if (const auto* picture = std::get_if<Picture>(&draw.what)) {
    (*picture)->Draw(frame, draw.place.left, draw.place.top, clip);
  } else {
    FillArea(frame, clip.Intersected(draw.place), std::get<Fill>(draw.what).pixel);
  }
}

void FrameComposer::Forget() {
  forgotten_ = true;
  // Without these records Base gives nullptr until the next Compose.
  shownDraws_.clear();
}

// The counters must restart with each frame: a slot matches its counterpart only if both frames
// count from 0.
void FrameComposer::DropDraws() {
  draws_.clear();
  std::fill(spriteDraws_.begin(), spriteDraws_.end(), 0);
  textDraws_ = 0;
  fillDraws_ = 0;
}

const DrawRecord* FrameComposer::Base() const {
  // The pointer leads into shownDraws_ and holds only until the next Compose or Forget.
  if (shownDraws_.empty() || !shownDraws_.front().coversFrame) return nullptr;
  return &shownDraws_.front();
}

}  // namespace corv::engine
