#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corv::saver {

// The preview mode: the `Preview` window as a child of the host's X11 window
// `previewParent`, filling its area and following its size, with the preview picture
// `Misc/preview.bmp` of the install folder drawn unscaled at its top-left corner. Runs until
// the host destroys its window, and ends at once when `previewParent` names no window, saying
// so with `previewId`, the id as the command line gave it. Reads and writes no setting.
// Returns the program's exit status.
int RunPreview(std::int32_t previewParent, std::string_view previewId,
               const std::string& installPath);

}  // namespace corv::saver
