#pragma once

namespace corv::engine {

// Holds SDL's video subsystem for the life of the object (SDL counts the holders). The hints
// that must be set before video starts are set here, so every user starts it the same way.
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
