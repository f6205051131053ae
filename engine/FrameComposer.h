#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/FrameDamage.h"
#include "engine/RunPicture.h"

namespace corv::engine {

// The frame as the draws of each flip build it. The draws are recorded, not drawn at once: at
// Compose they are compared with the last frame's, and only the 16 x 16 tiles where anything
// appeared, vanished, moved or changed picture are composed again, each from the last draw that
// hides it wholly. The frame's pixels keep whatever stood still from one Compose to the next.
class FrameComposer {
 public:
  using Picture = std::shared_ptr<const RunPicture>;

  FrameComposer(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The draws of the frame being built, back to front. A draw that lies wholly off the frame
  // is left out.
  void Clear(std::uint32_t pixel);
  void DrawSprite(int sprite, Picture picture, int x, int y);
  void DrawText(Picture picture, int x, int y);

  // Composes the frame built since the last Compose into `frame`, whose pixels hold the frame
  // composed last (unless Forget was called since): only where the two frames differ. Gives
  // those areas, as rectangles one tile row high, top to bottom and left to right; they hold
  // until the next Compose.
  const std::vector<PixelRect>& Compose(const PixelTarget& frame);
  // The frame's pixels no longer hold the last composed frame: the next Compose writes it whole.
  void Forget();
  // The draws recorded since the last Compose are dropped unshown.
  void DropDraws();

  // The draw under everything else in the last composed frame when it covers the whole frame
  // (the water picture or the clear); nullptr otherwise.
  const DrawRecord* Base() const;

 private:
  void Record(std::uint64_t slot, Drawn what, const PixelRect& place, bool coversFrame);
  void ComposeBand(const PixelTarget& frame, std::size_t firstRect, std::size_t endRect);
  std::size_t FirstShownDraw(int left, int right) const;
  void ComposeArea(const PixelTarget& frame, const PixelRect& area, std::size_t fromDraw) const;
  static RunPicture::Columns OpaqueColumns(const DrawRecord& draw, int top, int bottom);
  static void Replay(const PixelTarget& frame, const DrawRecord& draw, const PixelRect& clip);

  int width_;
  int height_;
  // This frame's draws and the last composed frame's.
  std::vector<DrawRecord> draws_;
  std::vector<DrawRecord> shownDraws_;
  std::vector<std::uint16_t> spriteDraws_;  // how often each sprite was drawn in this frame
  std::uint64_t textDraws_ = 0;
  std::uint64_t fillDraws_ = 0;
  FrameChanges changes_;
  DamageGrid damage_;
  std::vector<PixelRect> damageRects_;
  // The draws that touch the tile row being composed, and where each hides what lies under
  // it across the whole row.
  std::vector<const DrawRecord*> bandDraws_;
  std::vector<RunPicture::Columns> bandOpaque_;
  bool forgotten_ = true;
};

}  // namespace corv::engine
