#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MessageBox.h"

namespace corv::testing {

// Records every message box and gives the answer it is set to; `whileShown` sees each box
// while it is up, to look at the program behind it.
class FakeMessageBoxes final : public platform::MessageBoxes {
 public:
  struct Shown {
    std::string prompt;
    int style;
    std::string title;
  };
  int MsgBox(std::string_view prompt, int style, std::string_view title) override {
    shown.push_back({std::string(prompt), style, std::string(title)});
    if (whileShown) whileShown(shown.back());
    return answer;
  }
  int answer = platform::kAnswerOk;
  std::vector<Shown> shown;
  std::function<void(const Shown&)> whileShown;
};

}  // namespace corv::testing
