/*
 * Encodes a picture once into runs of shown pixels and then draws it from them at a given position
 * and clip. Encode splits each source row into segments of one kind, and AddRuns turns those into
 * copied or blended runs whose pixels lie one after another in a single array. Draw cuts the
 * picture's rectangle to target and clip, and DrawRow finds a row's runs through the row start
 * table. Encoding also records each row's widest opaque span, from which OpaqueColumns works out
 * which columns are covered.
 */
#include "engine/RunPicture.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace corv::engine {
namespace {

// Runs of opaque pixels at least this long are copied on their own; shorter ones, and gaps of
// clear pixels up to the second length, are blended with their neighbours in one run, which
// costs less than starting a run for each.
constexpr int kLongCopiedRun = 32;
constexpr int kLongestJoinedGap = 8;

// SDL's blend of a straight-alpha pixel over a 32-bit target (red and blue side by side in one
// multiply, green in another; the eighth-bit shift stands for the division by 255). A clear
// pixel leaves the target as it is and an opaque one replaces it, exactly.
void BlendRun(std::uint32_t* __restrict target, const std::uint32_t* __restrict source, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = source[i];
    const std::uint32_t d = target[i];
    // Alpha 255 becomes 256 so that the shift by 8 returns the source exactly; with 255 a channel
    // going from 0 to 255 would stop at 254.
    const std::uint32_t alpha = (s >> 24) + ((s >> 24) == 0xFF ? 1 : 0);
    // A negative difference wraps modulo 2^32 and the outer mask drops the borrow, so darkening
    // works too: from 200 to 100 at alpha 128 gives 150.
    const std::uint32_t redBlue =
        ((d & 0xFF00FFu) + (((s & 0xFF00FFu) - (d & 0xFF00FFu)) * alpha >> 8)) & 0xFF00FFu;
    const std::uint32_t green =
        ((d & 0xFF00u) + (((s & 0xFF00u) - (d & 0xFF00u)) * alpha >> 8)) & 0xFF00u;
    target[i] = redBlue | green | 0xFF000000u;
  }
}

}  // namespace

// A row's stretch of pixels of one kind.
struct RunPicture::Segment {
  int x = 0;
  int end = 0;
  Kind kind = Kind::kHidden;
  bool Joinable() const { return kind == Kind::kBlended || end - x < kLongCopiedRun; }
};

// classify is asked twice about a pixel that ends one segment and starts the next, so it must give
// the same answer each time.
template <typename Classify>
RunPicture RunPicture::Encode(const PixelSource& source, Classify classify) {
  RunPicture picture;
  // A negative size becomes 0, so the loops read no source pixel.
  picture.width_ = std::max(source.width, 0);
  picture.height_ = std::max(source.height, 0);
  picture.rowStarts_.reserve(static_cast<std::size_t>(picture.height_) + 1);
  picture.widestCopied_.assign(static_cast<std::size_t>(picture.height_), Span{});
  std::size_t copied = 0;
  std::vector<Segment> segments;
  for (int y = 0; y < picture.height_; ++y) {
    picture.rowStarts_.push_back(static_cast<std::uint32_t>(picture.runs_.size()));
    const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch;
    segments.clear();
    for (int x = 0; x < picture.width_;) {
      const Kind kind = classify(row[x]);
      int end = x + 1;
      while (end < picture.width_ && classify(row[end]) == kind) ++end;
      if (kind != Kind::kHidden) {
        segments.push_back({x, end, kind});
        picture.shown_ += static_cast<std::size_t>(end - x);
      }
      if (kind == Kind::kCopied) {
        copied += static_cast<std::size_t>(end - x);
        Span& widest = picture.widestCopied_[static_cast<std::size_t>(y)];
        if (end - x > widest.to - widest.from) widest = {x, end};
      }
      x = end;
    }
    picture.AddRuns(row, segments);
  }
  picture.rowStarts_.push_back(static_cast<std::uint32_t>(picture.runs_.size()));
  // A picture without pixels counts as solid too, since 0 equals 0.
  picture.solid_ = copied == static_cast<std::size_t>(picture.width_) * picture.height_;
  picture.pixels_.shrink_to_fit();
  picture.runs_.shrink_to_fit();
  return picture;
}

// One row's shown segments as runs: neighbours close enough together go in one blended run.
void RunPicture::AddRuns(const std::uint32_t* row, const std::vector<Segment>& segments) {
  for (std::size_t first = 0; first < segments.size();) {
    std::size_t last = first;
    // Opaque stretches 0..10 and 15..20 (ends exclusive) join across their gap of 5 into one
    // blended run of 20 pixels, while a stretch of 40 opaque pixels stays apart and is copied.
    while (last + 1 < segments.size() && segments[last].Joinable() &&
           segments[last + 1].Joinable() &&
           segments[last + 1].x - segments[last].end <= kLongestJoinedGap) {
      ++last;
    }
    const Segment& begin = segments[first];
    const Segment& end = segments[last];
    const bool blend = last > first || begin.kind == Kind::kBlended;
    // The offset is taken before this run's pixels are appended, so it points at the first of
    // them.
    runs_.push_back(
        {begin.x, end.end - begin.x, static_cast<std::uint32_t>(pixels_.size()), blend});
    if (last == first) {
      pixels_.insert(pixels_.end(), row + begin.x, row + begin.end);
    } else {
      // Clear where no segment is, opaque where a copied one is.
      std::size_t s = first;
      for (int x = begin.x; x < end.end; ++x) {
        while (segments[s].end <= x) ++s;
        const Segment& at = segments[s];
        // The top byte is rewritten because BlendRun reads it as alpha, and a keyed or opaque
        // source may carry anything there: 0x00123456 is stored as 0xFF123456.
        pixels_.push_back(x < at.x                   ? 0u
                          : at.kind == Kind::kCopied ? 0xFF000000u | (row[x] & 0xFFFFFFu)
                                                     : row[x]);
      }
    }
    first = last + 1;
  }
}

// Intersects the rows' widest spans: with x = 100, spans 2..10 and 4..12 leave columns 104..110. A
// row without opaque pixels has the span 0..0, which empties the result.
RunPicture::Columns RunPicture::OpaqueColumns(int top, int bottom, int x, int y) const {
  const PixelRect placed = PixelRect::Placed(x, y, width_, height_);
  if (top >= bottom || top < placed.top || bottom > placed.bottom) return {};
  long long left = std::numeric_limits<int>::min();
  long long right = std::numeric_limits<int>::max();
  for (int row = top; row < bottom && left < right; ++row) {
    const Span& widest = widestCopied_[static_cast<std::size_t>(row - y)];
    left = std::max<long long>(left, static_cast<long long>(x) + widest.from);
    right = std::min<long long>(right, static_cast<long long>(x) + widest.to);
  }
  if (left >= right) return {};
  return {static_cast<int>(left), static_cast<int>(right)};
}

RunPicture RunPicture::Opaque(const PixelSource& source) {
  return Encode(source, [](std::uint32_t) { return Kind::kCopied; });
}

// The comparison takes all 32 bits, so a pixel with the key's colour but another top byte is
// shown.
RunPicture RunPicture::Keyed(const PixelSource& source, std::uint32_t key) {
  return Encode(
      source, [key](std::uint32_t pixel) { return pixel == key ? Kind::kHidden : Kind::kCopied; });
}

RunPicture RunPicture::Blended(const PixelSource& source) {
  return Encode(source, [](std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    return alpha == 0 ? Kind::kHidden : alpha == 0xFF ? Kind::kCopied : Kind::kBlended;
  });
}

void RunPicture::Draw(const PixelTarget& target, int x, int y) const {
  Draw(target, x, y, PixelRect{0, 0, target.width, target.height});
}

void RunPicture::Draw(const PixelTarget& target, int x, int y, const PixelRect& clip) const {
  if (!target.pixels) return;
  // Cutting to the picture's rectangle keeps row - y between 0 and height_ - 1, as DrawRow needs
  // for its table lookups.
  const PixelRect shown = clip.Intersected({0, 0, target.width, target.height})
                              .Intersected(PixelRect::Placed(x, y, width_, height_));
  if (shown.IsEmpty()) return;
  for (int row = shown.top; row < shown.bottom; ++row) {
    std::uint32_t* line = target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch;
    DrawRow(line, shown.left, shown.right, x, static_cast<std::size_t>(row - y));
  }
}

void RunPicture::DrawRow(std::uint32_t* row, int left, int right, int x,
                         std::size_t pictureRow) const {
  const std::uint32_t last = rowStarts_[pictureRow + 1];
  for (std::uint32_t r = rowStarts_[pictureRow]; r < last; ++r) {
    const Run& run = runs_[r];
    const long long start = static_cast<long long>(x) + run.x;
    const long long from = std::max<long long>(start, left);
    const long long to = std::min<long long>(start + run.length, right);
    if (from >= to) continue;
    // Skips the pixels cut off at the left: with x = -5, run.x = 2, length 10 and left = 0, start
    // is -3, so drawing begins 3 pixels into the run and covers 7.
    const std::uint32_t* source = pixels_.data() + run.first + (from - start);
    const int count = static_cast<int>(to - from);
    if (run.blend) {
      BlendRun(row + from, source, count);
    } else {
      std::memcpy(row + from, source, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
    }
  }
}

PixelRect PixelRect::Placed(int x, int y, int width, int height) {
  const auto held = [](long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
  };
  return {x, y, held(static_cast<long long>(x) + std::max(width, 0)),
          held(static_cast<long long>(y) + std::max(height, 0))};
}

// Rectangles that do not meet give right <= left or bottom <= top, so the result has to be tested
// with IsEmpty before it is used.
PixelRect PixelRect::Intersected(const PixelRect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

}  // namespace corv::engine
