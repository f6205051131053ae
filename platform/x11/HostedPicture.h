#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/Bmp.h"

namespace corv::platform::x11 {

// How showing a picture inside another program's window ended.
enum class HostedEnd {
  kNoDisplay,     // there is no X display
  kNoHostWindow,  // the host's id names no window
  kHostGone,      // the host destroyed its window, and the picture's window with it
};

// Shows a picture inside the host's X window `host`: in a child window named `name` that fills
// the host's window and follows its size, the picture unscaled at its top-left corner on the
// grey of a plain window. `loadPicture` is asked for the picture once the host's window is
// known to be there; a picture needs a true-colour window, and on any other
// `cannotShowPicture` is told so and the window stays plain. Returns when the host's window
// goes, or at once when there is no display or no such window.
HostedEnd ShowInHostWindow(unsigned long host, std::string_view name,
                           const std::function<std::optional<Picture>()>& loadPicture,
                           const std::function<void()>& cannotShowPicture);

}  // namespace corv::platform::x11
