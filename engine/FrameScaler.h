#pragma once

#include <cstdint>
#include <vector>

#include "engine/RunPicture.h"
#include "engine/ScaleKernels.h"

namespace corv::engine {

// How a window keeps its pixels: 2 or 4 bytes each, every colour channel in the bits of its mask.
struct OutputFormat {
  int bytesPerPixel = 4;
  std::uint32_t redMask = 0xFF0000;
  std::uint32_t greenMask = 0x00FF00;
  std::uint32_t blueMask = 0x0000FF;
  bool operator==(const OutputFormat&) const = default;
};

// A window's pixels, `pitch` bytes from one row to the next.
struct OutputPixels {
  void* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  OutputFormat format;
};

// Scales a picture (0xXXRRGGBB pixels) onto a rectangle of window pixels with bilinear
// filtering, writing the window's own pixel format. Every window pixel is computed from the
// picture alone, the same whichever part of the rectangle is scaled, so scaling only the parts
// that changed gives exactly what scaling the whole picture gives.
class FrameScaler {
 public:
  // The picture, `width` x `height`, shown on `place` (window pixels; it may reach past the
  // window's edges).
  FrameScaler(int width, int height, const PixelRect& place);

  const PixelRect& Place() const { return place_; }
  // The window pixels whose value depends on the picture pixels of `changed`: its rectangle
  // scaled and rounded outward by the filter's reach, within the place.
  PixelRect WindowArea(const PixelRect& changed) const;
  // Writes the window pixels of `area` (cut to the place and to the output) from `picture`,
  // which has the size given at construction.
  void Scale(const PixelSource& picture, const PixelRect& area, const OutputPixels& out) const;

 private:
  // Where each window column (or row) of the place takes its value.
  static std::vector<ColumnTap> Taps(int pictureSide, int placeSide);
  static void ReadersOf(const std::vector<ColumnTap>& taps, int pictureSide,
                        std::vector<int>& first, std::vector<int>& end);
  template <typename Pack>
  void ScaleRows(const PixelSource& picture, const PixelRect& area, const OutputPixels& out,
                 Pack pack) const;

  int width_;
  int height_;
  PixelRect place_;
  std::vector<ColumnTap> columns_;  // by window column, from the place's left edge
  std::vector<ColumnTap> rows_;     // by window row, from the place's top edge
  // By picture column (row): the first window column (row) of the place that reads it, and one
  // past the last.
  std::vector<int> firstColumn_, endColumn_, firstRow_, endRow_;
  // What a Scale works on: the area's columns, counted from the first picture column it reads;
  // the picture row it reads (blended between two where it falls between them); one window row
  // before it is put in the window's format.
  mutable std::vector<ColumnTap> areaColumns_;
  mutable std::vector<std::uint32_t> row_;
  mutable std::vector<std::uint32_t> line_;
};

}  // namespace corv::engine
