/*
 * Scales by tables built once: for each window column and row, the picture pixel it starts from
 * and the weight toward the next one, and in reverse, which window pixels read each picture pixel.
 * WindowArea uses the reverse tables to turn a changed picture area into window pixels. Scale
 * chooses a pixel packer for the window's format, and ScaleRows blends rows, then columns. Scale
 * is const but works in shared mutable buffers, so calls on one object must not overlap.
 */
#include "engine/FrameScaler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/ScaleKernels.h"

namespace corv::engine {
namespace {

// 0xXXRRGGBB as the window keeps it.
struct PackXrgb {
  using Pixel = std::uint32_t;
  // ScaleRows also tests for this type to write straight into the window.
  Pixel operator()(std::uint32_t rgb) const { return rgb; }
};
struct PackRgb565 {
  using Pixel = std::uint16_t;
  Pixel operator()(std::uint32_t rgb) const {
    // Each channel keeps its top bits: 0xFF8040 becomes 0xFC08.
    return static_cast<Pixel>((rgb >> 8 & 0xF800) | (rgb >> 5 & 0x07E0) | (rgb >> 3 & 0x001F));
  }
};
struct PackRgb555 {
  using Pixel = std::uint16_t;
  Pixel operator()(std::uint32_t rgb) const {
    // Green keeps five bits here, not six: 0xFF8040 becomes 0x7E08.
    return static_cast<Pixel>((rgb >> 9 & 0x7C00) | (rgb >> 6 & 0x03E0) | (rgb >> 3 & 0x001F));
  }
};
// Any other layout: each channel's top bits shifted into its mask.
template <typename PixelType>
struct PackMasks {
  using Pixel = PixelType;
  struct Channel {
    int from = 0;  // the channel's lowest bit in 0xXXRRGGBB
    int shift = 0;
    int bits = 0;
    std::uint32_t Place(std::uint32_t rgb) const {
      const std::uint32_t value = rgb >> from & 0xFF;
      // Narrow channels lose their low bits and wide ones gain zeros. For the 10-bit mask
      // 0x3FF00000, the value 0xFF becomes 0x3FC and lands as 0x3FC00000.
      const std::uint32_t sized = bits <= 8 ? value >> (8 - bits) : value << (bits - 8);
      return sized << shift;
    }
  };
  static Channel ChannelOf(std::uint32_t mask, int from) {
    // An empty mask would give a shift of 32, which is undefined for a 32-bit value, so it gets 0;
    // its zero bits then leave nothing to place. Counting set bits gives the channel's width only
    // when the mask's bits are adjacent.
    return {from, mask ? std::countr_zero(mask) : 0, std::popcount(mask)};
  }
  explicit PackMasks(const OutputFormat& format)
      : red(ChannelOf(format.redMask, 16)),
        green(ChannelOf(format.greenMask, 8)),
        blue(ChannelOf(format.blueMask, 0)) {}
  Pixel operator()(std::uint32_t rgb) const {
    return static_cast<Pixel>(red.Place(rgb) | green.Place(rgb) | blue.Place(rgb));
  }
  Channel red, green, blue;
};

// floor(numerator / denominator) for a positive denominator.
long long FloorDivide(long long numerator, long long denominator) {
  // C++ division rounds toward zero, so a negative quotient with a remainder is one too high: -1 /
  // 2 gives 0 and is lowered to -1.
  const long long quotient = numerator / denominator;
  return quotient * denominator > numerator ? quotient - 1 : quotient;
}

}  // namespace

// Window pixel u of the place samples the picture at (u + 1/2) x pictureSide / placeSide - 1/2,
// held to the picture.
std::vector<ColumnTap> FrameScaler::Taps(int pictureSide, int placeSide) {
  std::vector<ColumnTap> taps(static_cast<std::size_t>(std::max(placeSide, 0)));
  for (int u = 0; u < placeSide; ++u) {
    // The position in 1/256 of a picture pixel, in integers so that it comes out the same every
    // time. For 800 pixels shown on 1600, u = 0 gives -64 and is held to pixel 0, while u = 1
    // gives 64: pixel 0, a quarter of the way to pixel 1.
    const long long at256 =
        FloorDivide((static_cast<long long>(2 * u + 1) * pictureSide - placeSide) * 128, placeSide);
    ColumnTap& tap = taps[static_cast<std::size_t>(u)];
    if (at256 <= 0) {
      tap = ColumnTap(0, 0);
    } else if (at256 >= static_cast<long long>(pictureSide - 1) * 256) {
      // Weight 0 at the last pixel means that no neighbour past the picture's edge is needed.
      tap = ColumnTap(pictureSide - 1, 0);
    } else {
      tap = ColumnTap(static_cast<int>(at256 >> 8), static_cast<int>(at256 & 0xFF));
    }
  }
  return taps;
}

FrameScaler::FrameScaler(int width, int height, const PixelRect& place)
    : width_(width),
      height_(height),
      place_(place),
      columns_(Taps(width, place.right - place.left)),
      rows_(Taps(height, place.bottom - place.top)) {
  // Both calls need the finished tap tables, which the initializers above have built.
  ReadersOf(columns_, width_, firstColumn_, endColumn_);
  ReadersOf(rows_, height_, firstRow_, endRow_);
}

// For every picture pixel along one side: the first window pixel that reads it and one past the
// last (first >= end where none does).
void FrameScaler::ReadersOf(const std::vector<ColumnTap>& taps, int pictureSide,
                            std::vector<int>& first, std::vector<int>& end) {
  const auto side = static_cast<std::size_t>(std::max(pictureSide, 0));
  // Starting from an impossible range lets min and max narrow it, and leaves first >= end for a
  // pixel that nothing reads.
  first.assign(side, static_cast<int>(taps.size()));
  end.assign(side, 0);
  for (std::size_t u = 0; u < taps.size(); ++u) {
    const int from = taps[u].first;
    // A tap with weight 0 depends on one picture pixel, so the next one does not count it as a
    // reader.
    const int to = taps[u].weight ? from + 1 : from;
    for (int p = from; p <= to; ++p) {
      const auto at = static_cast<std::size_t>(p);
      first[at] = std::min(first[at], static_cast<int>(u));
      end[at] = std::max(end[at], static_cast<int>(u) + 1);
    }
  }
}

PixelRect FrameScaler::WindowArea(const PixelRect& changed) const {
  const PixelRect shown = changed.Intersected({0, 0, width_, height_});
  if (shown.IsEmpty() || columns_.empty() || rows_.empty()) return {};
  const auto at = [](const std::vector<int>& table, int index) {
    return table[static_cast<std::size_t>(index)];
  };
  // A picture pixel nobody reads may lie at the ends of a shrunk picture's change.
  int left = place_.right, right = place_.left;
  // With 800 columns shown on 200, window column 0 reads picture columns 1 and 2, and window
  // column 1 reads 5 and 6. A change in columns 3 and 4 alone finds no reader.
  for (int x = shown.left; x < shown.right && left == place_.right; ++x) {
    if (at(firstColumn_, x) < at(endColumn_, x)) left = place_.left + at(firstColumn_, x);
  }
  for (int x = shown.right - 1; x >= shown.left && right == place_.left; --x) {
    if (at(firstColumn_, x) < at(endColumn_, x)) right = place_.left + at(endColumn_, x);
  }
  int top = place_.bottom, bottom = place_.top;
  for (int y = shown.top; y < shown.bottom && top == place_.bottom; ++y) {
    if (at(firstRow_, y) < at(endRow_, y)) top = place_.top + at(firstRow_, y);
  }
  for (int y = shown.bottom - 1; y >= shown.top && bottom == place_.top; --y) {
    if (at(firstRow_, y) < at(endRow_, y)) bottom = place_.top + at(endRow_, y);
  }
  const PixelRect area{left, top, right, bottom};
  // If no reader was found along a side, its edges still have their starting values, crossed over,
  // and the result is an empty rectangle.
  return area.IsEmpty() ? PixelRect{} : area;
}

void FrameScaler::Scale(const PixelSource& picture, const PixelRect& area,
                        const OutputPixels& out) const {
  // The cut to the place keeps the table lookups in range; the cut to the output keeps the writes
  // inside the window.
  const PixelRect shown = area.Intersected(place_).Intersected({0, 0, out.width, out.height});
  if (shown.IsEmpty() || !picture.pixels || !out.pixels) return;
  const OutputFormat& format = out.format;
  // The format is settled once here, so the pixel loops run without testing it. A format of
  // neither 2 nor 4 bytes writes nothing.
  if (format == OutputFormat{}) {
    ScaleRows(picture, shown, out, PackXrgb{});
  } else if (format == OutputFormat{2, 0xF800, 0x07E0, 0x001F}) {
    ScaleRows(picture, shown, out, PackRgb565{});
  } else if (format == OutputFormat{2, 0x7C00, 0x03E0, 0x001F}) {
    ScaleRows(picture, shown, out, PackRgb555{});
  } else if (format.bytesPerPixel == 2) {
    ScaleRows(picture, shown, out, PackMasks<std::uint16_t>(format));
  } else if (format.bytesPerPixel == 4) {
    ScaleRows(picture, shown, out, PackMasks<std::uint32_t>(format));
  }
}

// Row by row: the two picture rows a window row reads are blended first (over just the columns
// the area reads, and one more that the column blend may read), then each window pixel between
// its two columns.
template <typename Pack>
void FrameScaler::ScaleRows(const PixelSource& picture, const PixelRect& area,
                            const OutputPixels& out, Pack pack) const {
  using Pixel = typename Pack::Pixel;
  const int count = area.right - area.left;
  const auto firstTap = columns_.begin() + (area.left - place_.left);
  const int firstRead = firstTap->first;
  // Taps never step backwards, so the last one reaches furthest. If the first tap starts at column
  // 10 and the last at 20, columns 10 .. 21 are read, 12 in all, unless the picture ends sooner.
  const int read = std::min(firstTap[count - 1].first + 1, width_ - 1) - firstRead + 1;
  areaColumns_.assign(firstTap, firstTap + count);
  // row_ starts at the first column read, so the taps must count from there too.
  for (ColumnTap& tap : areaColumns_) tap.first -= firstRead;
  row_.resize(static_cast<std::size_t>(read) + 1);
  if (!std::is_same_v<Pack, PackXrgb>) line_.resize(static_cast<std::size_t>(count));
  for (int y = area.top; y < area.bottom; ++y) {
    const ColumnTap& rowTap = rows_[static_cast<std::size_t>(y - place_.top)];
    const std::uint32_t* upper =
        picture.pixels + static_cast<std::ptrdiff_t>(rowTap.first) * picture.pitch + firstRead;
    // A weight above 0 occurs only before the last picture row, so the row below exists.
    if (rowTap.weight) {
      BlendRows(upper, upper + picture.pitch, read, rowTap.weight, row_.data());
    } else {
      std::memcpy(row_.data(), upper, static_cast<std::size_t>(read) * sizeof(std::uint32_t));
    }
    // Repeats the last pixel in the spare place, so a column blend that reads one past its tap
    // still finds a valid value at the picture's right edge.
    row_[static_cast<std::size_t>(read)] = row_[static_cast<std::size_t>(read) - 1];
    // The output's pitch is in bytes, unlike the picture's, so the row is found through a byte
    // pointer before stepping by pixels.
    Pixel* line = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(out.pixels) +
                                           static_cast<std::ptrdiff_t>(y) * out.pitch) +
                  area.left;
    if constexpr (std::is_same_v<Pack, PackXrgb>) {
      BlendColumns(row_.data(), areaColumns_.data(), count, line);
    } else {
      // Other formats are blended at full 8-bit depth first and packed afterwards.
      BlendColumns(row_.data(), areaColumns_.data(), count, line_.data());
      for (int i = 0; i < count; ++i) line[i] = pack(line_[static_cast<std::size_t>(i)]);
    }
  }
}

}  // namespace corv::engine
