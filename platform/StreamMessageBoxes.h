#pragma once

#include <ostream>

#include "platform/MessageBox.h"

namespace corv::platform {

// Message boxes for a program that has no window system to show them on: the title and the
// prompt go to a text stream, and every box gets the answer that changes nothing
// (OK, or No where it asks).
class StreamMessageBoxes final : public MessageBoxes {
 public:
  explicit StreamMessageBoxes(std::ostream& out) : out_(out) {}
  int MsgBox(std::string_view prompt, int style, std::string_view title) override;

 private:
  std::ostream& out_;
};

}  // namespace corv::platform
