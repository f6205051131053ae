/*
 * Shows a prompt as an SDL message box and returns the id of the button that answered it. One
 * style number carries two choices: its low four bits pick the buttons, the next four the icon.
 * When SDL reports a failure, the arguments go to the fallback as they came, CRs included, and its
 * answer is returned.
 */
#include "engine/SdlMessageBoxes.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/MessageBoxGuard.h"

namespace corv::engine {
namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;

// SDL breaks lines at LF alone.
std::string WithLineFeeds(std::string_view prompt) {
  std::string text;
  text.reserve(prompt.size());
  for (std::size_t i = 0; i < prompt.size(); ++i) {
    // A CR is dropped only before an LF: "a\r\nb" becomes "a\nb", a lone CR stays.
    if (prompt[i] == '\r' && i + 1 < prompt.size() && prompt[i + 1] == '\n') continue;
    text.push_back(prompt[i]);
  }
  return text;
}

// Style 52 gives 48 here, a warning, and leaves 4 for ButtonsOf.
Uint32 IconFlags(int style) {
  switch (style & kIconMask) {
    case platform::kCritical:
      return SDL_MESSAGEBOX_ERROR;
    case 48:
      return SDL_MESSAGEBOX_WARNING;
    default:
      return SDL_MESSAGEBOX_INFORMATION;
  }
}

// The Escape button must stay last: MsgBox answers with the last entry when SDL reports no button
// (-1).
std::vector<SDL_MessageBoxButtonData> ButtonsOf(int style) {
  constexpr Uint32 kReturn = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  constexpr Uint32 kEscape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  if ((style & kButtonsMask) == platform::kYesNo) {
    return {{kReturn, platform::kAnswerYes, "Yes"}, {kEscape, platform::kAnswerNo, "No"}};
  }
  return {{kReturn | kEscape, platform::kAnswerOk, "OK"}};
}

}  // namespace

SdlMessageBoxes::SdlMessageBoxes(platform::MessageBoxes& fallback) : fallback_(fallback) {}

int SdlMessageBoxes::MsgBox(std::string_view prompt, int style, std::string_view title) {
  const std::string text = WithLineFeeds(prompt);
  const std::string caption(title);
  const std::vector<SDL_MessageBoxButtonData> buttons = ButtonsOf(style);
  const SDL_MessageBoxData box{
      IconFlags(style), nullptr, caption.c_str(), text.c_str(), static_cast<int>(buttons.size()),
      buttons.data(),   nullptr};
  int answer = -1;
  const platform::MessageBoxGuard guard;
  if (SDL_ShowMessageBox(&box, &answer) == 0) {
    return answer == -1 ? buttons.back().buttonid : answer;
  }
  anyUnshown_ = true;
  return fallback_.MsgBox(prompt, style, title);
}

}  // namespace corv::engine
