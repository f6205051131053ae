/*
 * Steps the count by one per call and reports only steps between 0 and -1, after storing the new
 * count.
 */
#include "platform/Cursor.h"

#include <utility>

namespace corv::platform {

CursorCount::CursorCount(VisibilityChanged onChange) : onChange_(std::move(onChange)) {}

int CursorCount::ShowCursor(bool show) {
  const bool wasVisible = Visible();
  count_ += show ? 1 : -1;
  if (onChange_ && Visible() != wasVisible) onChange_(Visible());
  return count_;
}

}  // namespace corv::platform
