#pragma once

#include <string_view>

namespace corv::platform {

// Message box styles as the texts of the program name them.
enum MessageBoxStyle : int {
  kOkOnly = 0,
  kYesNo = 4,
  kCritical = 16,
  kExclamation = 48,
  kInformation = 64,
};

enum MessageBoxAnswer : int { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

// A modal message box: prompt (lines broken by CR LF), style, title.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual int MsgBox(std::string_view prompt, int style, std::string_view title) = 0;
};

}  // namespace corv::platform
