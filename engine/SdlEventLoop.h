#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/DisplayEvents.h"
#include "platform/TickClock.h"

union SDL_Event;

namespace corv::engine {

// The display window's runtime: each pass hands every pending input event to its handler,
// then runs each form timer that is due, then raises one Frame (whose FlipScreen paces the
// passes to the display). Everything runs on the calling thread, one handler at a time.
class SdlEventLoop {
 public:
  enum class End {
    Stopped,        // the handlers ended the program: events.Running() turned false
    QuitRequested,  // the window was closed or the program was told to quit (SIGINT, SIGTERM)
  };

  // Key presses the window system saw on its own (platform/x11/KeyPressWatch), by their X key
  // symbols: SDL reports no key at all for some presses. Each press not left to SDL is handed
  // on as a key of its own, after the pass's SDL events.
  using WindowSystemPresses = std::function<std::vector<unsigned long>()>;

  explicit SdlEventLoop(platform::TickClock& clock, WindowSystemPresses presses = {});

  // Runs until one of the two ends. `timersStart` is the tick at which the form's timers
  // started (when the display window was created): each is first due one interval later.
  // A quit request delivers nothing to the handlers; the caller decides how to close down.
  End Run(DisplayEvents& events, std::uint32_t timersStart);

 private:
  // False once the loop must return; `end` says why.
  bool Deliver(const SDL_Event& event, DisplayEvents& events, End& end);
  // False once the program has ended.
  bool DeliverWindowSystemPresses(DisplayEvents& events);

  platform::TickClock& clock_;
  WindowSystemPresses presses_;
  bool afterKeyDown_ = false;  // the event delivered last was a key down
};

}  // namespace corv::engine
