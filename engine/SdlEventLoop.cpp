/*
 * Turns SDL events, window system key presses and due timers into calls on DisplayEvents, pass
 * after pass, until a handler stops the program or a quit event arrives. Each pass drains the SDL
 * queue through Deliver, then hands on the extra presses, then runs the due timers and last raises
 * the frame. Running() is asked again after each handler, the loop condition doing so for the
 * frame, so nothing more is delivered once it turns false.
 */
#include "engine/SdlEventLoop.h"

#include <SDL.h>

#include <utility>

#include "engine/TimerSchedule.h"
#include "engine/VirtualKeys.h"

namespace corv::engine {
namespace {

void RunTimer(FormTimer timer, DisplayEvents& events) {
  switch (timer) {
    case FormTimer::TimerTotal:
      events.TimerTotal_Timer();
      break;
    case FormTimer::TimerFish:
      events.TimerFish_Timer();
      break;
    case FormTimer::Timer2:
      events.Timer2_Timer();
      break;
    case FormTimer::TimerApp:
      events.TimerApp_Timer();
      break;
  }
}

int CurrentShiftState() { return ShiftStateOf(static_cast<std::uint16_t>(SDL_GetModState())); }

// Mouse events carry frame pixels: the sprite engine's output has converted them as they were
// queued. Text that arrives without a key down before it (a key SDL knows only by the text it
// types, or one an input method took) is a key press of its own; text that follows its key down
// is that key's.
bool DeliverInput(const SDL_Event& event, bool afterKeyDown, DisplayEvents& events) {
  const int shift = CurrentShiftState();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      events.TegoDDrw1_MouseMove(MouseButtonsHeld(event.motion.state), shift, event.motion.x,
                                 event.motion.y);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      events.TegoDDrw1_MouseDown(MouseButtonOf(event.button.button), shift, event.button.x,
                                 event.button.y);
      return true;
    case SDL_MOUSEBUTTONUP:
      events.TegoDDrw1_MouseUp(MouseButtonOf(event.button.button), shift, event.button.x,
                               event.button.y);
      return true;
    case SDL_KEYDOWN:
      // Modifiers come from the event itself, as they were at the press, not from the state at
      // delivery.
      events.TegoDDrw1_KeyDown(VirtualKeyOf(event.key.keysym.sym, event.key.keysym.scancode),
                               ShiftStateOf(event.key.keysym.mod));
      return true;
    case SDL_TEXTINPUT:
      if (afterKeyDown) return false;
      events.TegoDDrw1_KeyDown(kVirtualKeyOther, shift);
      return true;
    default:
      return false;
  }
}

}  // namespace

SdlEventLoop::SdlEventLoop(platform::TickClock& clock, WindowSystemPresses presses)
    : clock_(clock), presses_(std::move(presses)) {}

bool SdlEventLoop::Deliver(const SDL_Event& event, DisplayEvents& events, End& end) {
  if (event.type == SDL_QUIT) {
    // Returns before the handlers are reached; events still queued stay unread.
    end = End::QuitRequested;
    return false;
  }
  // The old flag is kept before being overwritten, because it describes the previous event. Key
  // down then text gives one press; a further text right after it counts as a press of its own.
  const bool afterKeyDown = afterKeyDown_;
  afterKeyDown_ = event.type == SDL_KEYDOWN;
  if (DeliverInput(event, afterKeyDown, events) && !events.Running()) {
    end = End::Stopped;
    return false;
  }
  return true;
}

bool SdlEventLoop::DeliverWindowSystemPresses(DisplayEvents& events) {
  if (!presses_) return true;
  for (const unsigned long keySymbol : presses_()) {
    if (PressLeftToSdl(keySymbol)) continue;
    events.TegoDDrw1_KeyDown(kVirtualKeyOther, CurrentShiftState());
    if (!events.Running()) return false;
  }
  return true;
}

SdlEventLoop::End SdlEventLoop::Run(DisplayEvents& events, std::uint32_t timersStart) {
  TimerSchedule timers(timersStart);
  End end = End::Stopped;
  while (events.Running()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (!Deliver(event, events, end)) return end;
    }
    if (!DeliverWindowSystemPresses(events)) return End::Stopped;
    // The clock is read once per pass, so the timers of a pass are judged by one tick; if one ends
    // the program, those after it do not run.
    for (const FormTimer timer : timers.TakeDue(clock_.GetTickCount())) {
      RunTimer(timer, events);
      if (!events.Running()) return End::Stopped;
    }
    events.TegoDDrw1_Frame();
  }
  return End::Stopped;
}

}  // namespace corv::engine
