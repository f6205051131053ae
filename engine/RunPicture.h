#pragma once

#include <cstdint>
#include <vector>

namespace corv::engine {

// Where a picture is drawn: 32-bit pixels 0xXXRRGGBB, `pitch` pixels from one row to the next.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// Where a decoded picture is read: 32-bit pixels 0xAARRGGBB, `pitch` pixels apart row by row.
struct PixelSource {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
};

// A rectangle of frame pixels: columns left .. right - 1, rows top .. bottom - 1.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  // The rectangle of a width x height picture whose top-left corner is at (x, y), held to the
  // range of int wherever the corner stands.
  static PixelRect Placed(int x, int y, int width, int height);
  bool IsEmpty() const { return left >= right || top >= bottom; }
  bool Overlaps(const PixelRect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  PixelRect Intersected(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// A picture kept as the runs of pixels it shows on each row, so that a draw never visits its
// transparent margins and copies its long opaque stretches without blending; short stretches
// and the small gaps between them are blended in one run, opaque pixels replacing and clear
// ones keeping what lies under them. The blend of a partly transparent pixel is the one SDL's
// run-length encoded alpha blit uses, so a picture drawn here looks exactly as it would
// through SDL. The picture keeps its full size: that is the rectangle it stands for, whatever
// its margins.
class RunPicture {
 public:
  // Every pixel shows as it is.
  static RunPicture Opaque(const PixelSource& source);
  // Pixels equal to `key` are transparent, every other shows as it is.
  static RunPicture Keyed(const PixelSource& source, std::uint32_t key);
  // Each pixel is blended by its alpha: 0 leaves the target, 255 replaces it.
  static RunPicture Blended(const PixelSource& source);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The number of pixels the picture shows, transparent ones left out.
  std::size_t ShownPixels() const { return shown_; }
  // Every pixel of its rectangle is shown and replaces what lies under it.
  bool IsSolid() const { return solid_; }
  // Drawn with its top-left corner at (x, y): the columns left .. right - 1 of the target
  // where it shows an opaque pixel on every row from `top` to `bottom` - 1, so that nothing
  // drawn there before it shows. Empty (right <= left) where those rows reach beyond the
  // picture. Only the widest opaque run of each row counts, so a column may be covered and
  // still be left out.
  struct Columns {
    int left = 0;
    int right = 0;
  };
  Columns OpaqueColumns(int top, int bottom, int x, int y) const;

  // Draws the picture with its top-left corner at (x, y); what lies off the target is cut off.
  void Draw(const PixelTarget& target, int x, int y) const;
  // The same, with only the pixels inside `clip` drawn.
  void Draw(const PixelTarget& target, int x, int y, const PixelRect& clip) const;

 private:
  struct Run {
    std::int32_t x = 0;
    std::int32_t length = 0;
    std::uint32_t first = 0;  // the run's first pixel in pixels_
    bool blend = false;
  };
  enum class Kind : std::uint8_t { kHidden, kCopied, kBlended };

  struct Segment;
  template <typename Classify>
  static RunPicture Encode(const PixelSource& source, Classify classify);
  void AddRuns(const std::uint32_t* row, const std::vector<Segment>& segments);
  void DrawRow(std::uint32_t* row, int left, int right, int x, std::size_t pictureRow) const;

  int width_ = 0;
  int height_ = 0;
  bool solid_ = false;
  std::size_t shown_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowStarts_;  // the first run of each row, and one past the last
  struct Span {
    std::int32_t from = 0;
    std::int32_t to = 0;
  };
  std::vector<Span> widestCopied_;  // each row's widest run of opaque pixels
};

}  // namespace corv::engine
