#pragma once

#include <functional>

namespace corv::platform {

// The mouse cursor's display count: hiding lowers it, showing raises it, and the cursor shows
// while the count is at least 0. Starts at 0 (shown).
class Cursor {
 public:
  virtual ~Cursor() = default;
  // Returns the new display count.
  virtual int ShowCursor(bool show) = 0;
};

// A count that tells its backend whenever the cursor's visibility changes.
class CursorCount final : public Cursor {
 public:
  using VisibilityChanged = std::function<void(bool visible)>;
  explicit CursorCount(VisibilityChanged onChange = {});
  int ShowCursor(bool show) override;
  int Count() const { return count_; }
  bool Visible() const { return count_ >= 0; }

 private:
  int count_ = 0;
  VisibilityChanged onChange_;
};

}  // namespace corv::platform
