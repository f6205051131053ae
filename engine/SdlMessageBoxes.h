#pragma once

#include <iosfwd>

#include "platform/MessageBox.h"

namespace corv::engine {

// Modal message boxes through SDL. Where no box can be shown (no display at all), the title and
// the prompt go to `fallback` instead. A box closed without a button, or never shown, counts as
// answered with its Escape button (OK, or No).
class SdlMessageBoxes final : public platform::MessageBoxes {
 public:
  explicit SdlMessageBoxes(std::ostream& fallback);

  int MsgBox(std::string_view prompt, int style, std::string_view title) override;

  // True once a box could not be shown and went to the fallback stream instead (a program
  // that ends after such a box should end with a failure status).
  bool AnyUnshown() const { return anyUnshown_; }

 private:
  std::ostream& fallback_;
  bool anyUnshown_ = false;
};

}  // namespace corv::engine
