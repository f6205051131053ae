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

 private:
  std::ostream& fallback_;
};

}  // namespace corv::engine
