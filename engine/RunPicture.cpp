#include "engine/RunPicture.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace corv::engine {
namespace {

// SDL's blend of a straight-alpha pixel over a 32-bit target (red and blue side by side in one
// multiply, green in another; the eighth-bit shift stands for the division by 255).
void BlendRun(std::uint32_t* __restrict target, const std::uint32_t* __restrict source, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = source[i];
    const std::uint32_t d = target[i];
    const std::uint32_t alpha = s >> 24;
    const std::uint32_t redBlue =
        ((d & 0xFF00FFu) + (((s & 0xFF00FFu) - (d & 0xFF00FFu)) * alpha >> 8)) & 0xFF00FFu;
    const std::uint32_t green =
        ((d & 0xFF00u) + (((s & 0xFF00u) - (d & 0xFF00u)) * alpha >> 8)) & 0xFF00u;
    target[i] = redBlue | green | 0xFF000000u;
  }
}

}  // namespace

template <typename Classify>
RunPicture RunPicture::Encode(const PixelSource& source, Classify classify) {
  RunPicture picture;
  picture.width_ = std::max(source.width, 0);
  picture.height_ = std::max(source.height, 0);
  picture.rowStarts_.reserve(static_cast<std::size_t>(picture.height_) + 1);
  for (int y = 0; y < picture.height_; ++y) {
    picture.rowStarts_.push_back(static_cast<std::uint32_t>(picture.runs_.size()));
    const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch;
    int x = 0;
    while (x < picture.width_) {
      const Kind kind = classify(row[x]);
      int end = x + 1;
      while (end < picture.width_ && classify(row[end]) == kind) ++end;
      if (kind != Kind::kHidden) {
        picture.runs_.push_back({x, end - x, static_cast<std::uint32_t>(picture.pixels_.size()),
                                 kind == Kind::kBlended});
        picture.pixels_.insert(picture.pixels_.end(), row + x, row + end);
      }
      x = end;
    }
  }
  picture.rowStarts_.push_back(static_cast<std::uint32_t>(picture.runs_.size()));
  picture.FindWidestCopiedRuns();
  picture.solid_ =
      picture.pixels_.size() == static_cast<std::size_t>(picture.width_) * picture.height_ &&
      std::none_of(picture.runs_.begin(), picture.runs_.end(),
                   [](const Run& run) { return run.blend; });
  picture.pixels_.shrink_to_fit();
  picture.runs_.shrink_to_fit();
  return picture;
}

void RunPicture::FindWidestCopiedRuns() {
  widestCopied_.assign(static_cast<std::size_t>(height_), Span{});
  for (std::size_t row = 0; row < widestCopied_.size(); ++row) {
    Span& widest = widestCopied_[row];
    for (std::uint32_t r = rowStarts_[row]; r < rowStarts_[row + 1]; ++r) {
      const Run& run = runs_[r];
      if (!run.blend && run.length > widest.to - widest.from) widest = {run.x, run.x + run.length};
    }
  }
}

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

PixelRect PixelRect::Intersected(const PixelRect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

}  // namespace corv::engine
