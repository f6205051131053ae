#pragma once

namespace corv::platform {

// Whether the system should treat a screen saver as running. Linux has no system-wide
// counterpart, so the state is kept here for whoever asks.
class ScreenSaverState {
 public:
  virtual ~ScreenSaverState() = default;
  virtual void SetScreenSaverRunning(bool running) = 0;
};

class KeptScreenSaverState final : public ScreenSaverState {
 public:
  void SetScreenSaverRunning(bool running) override { running_ = running; }
  bool Running() const { return running_; }

 private:
  bool running_ = false;
};

}  // namespace corv::platform
