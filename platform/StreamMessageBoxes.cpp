/*
 * Writes each box as "title: prompt" and answers at once from the style alone.
 */
#include "platform/StreamMessageBoxes.h"

#include <string>

namespace corv::platform {

namespace {

// The low three bits choose the buttons: kYesNo + kCritical is 20, and 20 & 7 is 4, kYesNo.
constexpr int kButtonsMask = 0x7;

std::string WithoutCarriageReturns(std::string_view text) {
  std::string plain;
  for (char c : text) {
    if (c != '\r') plain += c;
  }
  return plain;
}

}  // namespace

int StreamMessageBoxes::MsgBox(std::string_view prompt, int style, std::string_view title) {
  out_ << title << ": " << WithoutCarriageReturns(prompt) << "\n";
  return (style & kButtonsMask) == kYesNo ? kAnswerNo : kAnswerOk;
}

}  // namespace corv::platform
