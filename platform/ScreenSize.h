#pragma once

namespace corv::platform {

// A width and height in pixels; 0 x 0 when nothing could be measured.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

}  // namespace corv::platform
