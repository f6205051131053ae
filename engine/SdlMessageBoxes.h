#pragma once

#include "platform/MessageBox.h"

namespace corv::engine {

// Modal message boxes through SDL. Where no box can be shown (no display at all), `fallback`
// takes the box instead (the platform's stream boxes print it). A box never outlives the
// program, and SIGTERM while it is shown ends the program at once (MessageBoxGuard). A box closed
// without a button counts as answered with its Escape button (OK, or No).
class SdlMessageBoxes final : public platform::MessageBoxes {
 public:
  explicit SdlMessageBoxes(platform::MessageBoxes& fallback);

  int MsgBox(std::string_view prompt, int style, std::string_view title) override;

  // True once a box could not be shown and went to the fallback instead (a program that ends
  // after such a box should end with a failure status).
  bool AnyUnshown() const { return anyUnshown_; }

 private:
  platform::MessageBoxes& fallback_;
  bool anyUnshown_ = false;
};

}  // namespace corv::engine
