#pragma once

namespace corv::engine {

struct FramePoint {
  int x = 0;
  int y = 0;
};

// Where the frame lies in a window that shows it scaled with its aspect kept and black bars on
// the two sides where the ratios differ (as SDL's logical renderer size places it).
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;  // the frame's area in window pixels
  float scale = 1.0f;                       // window pixels per frame pixel
};

Letterbox FitFrame(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

// The frame pixel under a window pixel; outside the frame's area the result lies outside the
// frame (negative, or at or past its size).
FramePoint WindowToFrame(const Letterbox& box, int windowX, int windowY);

}  // namespace corv::engine
