#pragma once

namespace corv::engine {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int bits = 0;
};

// The display modes the system offers and the desktop's own mode.
class DisplayModeSource {
 public:
  virtual ~DisplayModeSource() = default;

  virtual int DesktopBits() = 0;
  virtual int DesktopWidth() = 0;
  virtual int DesktopHeight() = 0;
  // Fills `mode` and returns true while a mode with that index exists (enumeration order).
  virtual bool EnumDisplaySettings(int index, DisplayMode& mode) = 0;
};

}  // namespace corv::engine
