#pragma once

namespace corv::engine {

struct FramePoint {
  int x = 0;
  int y = 0;
};

// Where the frame lies in a window that shows it scaled with its aspect kept, centred between
// bars on the two sides where the ratios differ.
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // the frame's area in window pixels
  float scale = 1.0f;                       // window pixels per frame pixel
  int frameWidth = 0, frameHeight = 0;      // the frame's own size; 0 x 0 when nothing fits
};

Letterbox FitFrame(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

// The frame pixel under a window pixel. A window pixel in a bar, or outside the window, gives
// the nearest pixel on the frame's edge: no position handed on lies outside the frame.
FramePoint WindowToFrame(const Letterbox& box, int windowX, int windowY);

}  // namespace corv::engine
