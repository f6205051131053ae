#pragma once

#include <cstdint>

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

  explicit SdlEventLoop(platform::TickClock& clock);

  // Runs until one of the two ends. `timersStart` is the tick at which the form's timers
  // started (when the display window was created): each is first due one interval later.
  // A quit request delivers nothing to the handlers; the caller decides how to close down.
  End Run(DisplayEvents& events, std::uint32_t timersStart);

 private:
  // False once the loop must return; `end` says why.
  bool Deliver(const SDL_Event& event, DisplayEvents& events, End& end);

  platform::TickClock& clock_;
};

}  // namespace corv::engine
