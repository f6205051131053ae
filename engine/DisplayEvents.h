#pragma once

namespace corv::engine {

// What the display's event loop delivers, one at a time, each handler running to its end.
// Mouse positions are in pixels of the 800 x 600 frame; key codes are virtual-key codes
// (letters as their upper-case character code).
class DisplayEvents {
 public:
  virtual ~DisplayEvents() = default;

  virtual void TegoDDrw1_Frame() = 0;
  virtual void TegoDDrw1_MouseMove(int button, int shift, int x, int y) = 0;
  virtual void TegoDDrw1_MouseDown(int button, int shift, int x, int y) = 0;
  virtual void TegoDDrw1_MouseUp(int button, int shift, int x, int y) = 0;
  virtual void TegoDDrw1_KeyDown(int key, int shift) = 0;

  // The form timers: TimerTotal, TimerFish and Timer2 every 1000 ms, TimerApp every 60000 ms.
  virtual void TimerTotal_Timer() = 0;
  virtual void TimerFish_Timer() = 0;
  virtual void Timer2_Timer() = 0;
  virtual void TimerApp_Timer() = 0;

  // False once the program has ended: the loop delivers nothing more.
  virtual bool Running() const = 0;
};

}  // namespace corv::engine
