#pragma once

namespace corv::engine {

// Holds SDL's video subsystem for the life of the object (SDL counts the holders). The hints
// that must be set before video starts are set here, so every user starts it the same way.
// Video is held only where it shows to a person (X11, Wayland) or the driver was asked for by
// name; otherwise Ok() is false and the lack of a display is said once on standard error.
class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace corv::engine
