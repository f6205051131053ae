#pragma once

#include <memory>

#include "engine/DisplayModes.h"

namespace corv::engine {

class SdlVideo;

// The first display's modes as SDL lists them, and the desktop's own mode. A pixel format of
// four bytes counts as 32 bits. Without a display there is no mode and the desktop is 0 x 0 x 0.
class SdlDisplayModes final : public DisplayModeSource {
 public:
  SdlDisplayModes();
  ~SdlDisplayModes() override;
  SdlDisplayModes(const SdlDisplayModes&) = delete;
  SdlDisplayModes& operator=(const SdlDisplayModes&) = delete;

  int DesktopBits() override;
  int DesktopWidth() override;
  int DesktopHeight() override;
  bool EnumDisplaySettings(int index, DisplayMode& mode) override;

 private:
  DisplayMode Desktop() const;

  std::unique_ptr<SdlVideo> video_;
};

// Bits per pixel as the survey counts them: four-byte formats (24 bits of colour padded to
// 32) are 32 bits.
int SurveyBitsOf(int bitsPerPixel, int bytesPerPixel);

}  // namespace corv::engine
