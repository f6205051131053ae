/*
 * Runs the event loop over hand-made SDL events and a fake clock, and compares the calls it makes
 * with an expected log. Each test queues events, sets the clock and then calls Run, which hands
 * input, timers and frames to a recorder that writes every call down as text. The recorder and the
 * loop share the clock: each recorded frame moves it on, so time passes without waiting. A run
 * ends when the recorder reports the program ended, after a set number of frames or at a chosen
 * log entry, or when a quit event is read.
 */
#include <SDL.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeClocks.h"
#include "engine/SdlEventLoop.h"
#include "engine/SdlSpriteEngine.h"
#include "engine/SdlVideo.h"

namespace corv::engine {
namespace {

// Logs every event it gets; `stopOn` names the entry after which it reports the program ended.
class RecordingEvents final : public DisplayEvents {
 public:
  explicit RecordingEvents(testing::FakeTickClock& clock) : clock_(clock) {}

  // Ends the run after maxFrames frames even if the stopOn entry never comes, so a failing test
  // still returns. The clock steps here, after the entry is logged, so the timers of the next pass
  // see the later time.
  void TegoDDrw1_Frame() override {
    Log("Frame");
    clock_.now += frameMs;
    if (++frames >= maxFrames) running = false;
  }
  void TegoDDrw1_MouseMove(int button, int shift, int x, int y) override {
    Log("MouseMove " + Args(button, shift, x, y));
  }
  void TegoDDrw1_MouseDown(int button, int shift, int x, int y) override {
    Log("MouseDown " + Args(button, shift, x, y));
  }
  void TegoDDrw1_MouseUp(int button, int shift, int x, int y) override {
    Log("MouseUp " + Args(button, shift, x, y));
  }
  void TegoDDrw1_KeyDown(int key, int shift) override {
    Log("KeyDown " + std::to_string(key) + " " + std::to_string(shift));
  }
  // Timer entries carry the clock reading, so a test can check when a timer ran as well as in
  // which order.
  void TimerTotal_Timer() override { Log("TimerTotal@" + std::to_string(clock_.now)); }
  void TimerFish_Timer() override { Log("TimerFish@" + std::to_string(clock_.now)); }
  void Timer2_Timer() override { Log("Timer2@" + std::to_string(clock_.now)); }
  void TimerApp_Timer() override { Log("TimerApp@" + std::to_string(clock_.now)); }
  bool Running() const override { return running; }

  std::vector<std::string> log;
  std::string stopOn;
  bool running = true;
  int frames = 0;
  int maxFrames = 1;
  std::uint32_t frameMs = 100;

 private:
  static std::string Args(int a, int b, int c, int d) {
    return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
           std::to_string(d);
  }
  // The whole entry must match stopOn, arguments and time included: "TimerTotal@1000" does not
  // stop at a tick logged at 2000.
  void Log(std::string entry) {
    log.push_back(entry);
    if (entry == stopOn) running = false;
  }
  // A reference, not a copy: the loop must see the time that Frame adds.
  testing::FakeTickClock& clock_;
};

class SdlEventLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(video_.Ok());
    // SDL's queue belongs to the whole process. Pumping first brings in what the window system
    // still holds, so the flush also drops that, along with events an earlier test left unread;
    // either would add entries to the log.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    clock_.now = 0;
  }

  static void PushKey(SDL_Keycode key, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = scancode;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
  // Tests that pass window 0 expect their coordinates back unchanged; scaling to the frame is
  // tested with a real window's id.
  static void PushMotion(Uint32 window, int x, int y, Uint32 buttons = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = window;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = buttons;
    SDL_PushEvent(&event);
  }
  static void PushButton(Uint32 type, Uint8 button, int x, int y, Uint32 window = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = window;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }

  // Members are built in this order and destroyed in reverse: SDL's video outlives the rest, and
  // the clock exists before the loop and the recorder that take it.
  SdlVideo video_;
  testing::FakeTickClock clock_;
  SdlEventLoop loop_{clock_};
  RecordingEvents events_{clock_};
};

using Log = std::vector<std::string>;

TEST_F(SdlEventLoopTest, APassHandsOverInputThenDueTimersThenOneFrame) {
  PushKey(SDLK_x, SDL_SCANCODE_X);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 11, 21);
  PushMotion(0, 30, 40, SDL_BUTTON_LMASK);
  clock_.now = 1000;
  // The second pass starts at 1100, before any timer is due again, so it adds a lone Frame.
  events_.maxFrames = 2;
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log,
            (Log{"KeyDown 88 0", "MouseDown 1 0 10 20", "MouseUp 2 0 11 21", "MouseMove 1 0 30 40",
                 "TimerTotal@1000", "TimerFish@1000", "Timer2@1000", "Frame", "Frame"}));
}

// Timers count from the 400 given to Run, not from the clock's 500 at the first pass, so the first
// round falls at 1400. The last pass is at 500 + 1299 * 100 = 130400, which makes (130400 - 400) /
// 1000 = 130 rounds of three timers, plus two TimerApp calls.
TEST_F(SdlEventLoopTest, TimersRunOnTheirIntervalsFromTheTimersStart) {
  clock_.now = 500;
  events_.maxFrames = 1300;  // 500 .. 130400 ms in steps of 100
  loop_.Run(events_, 400);
  std::vector<std::string> timers, minutes;
  for (const std::string& entry : events_.log) {
    if (entry != "Frame") timers.push_back(entry);
    if (entry.starts_with("TimerApp")) minutes.push_back(entry);
  }
  ASSERT_EQ(timers.size(), 3u * 130 + 2);
  EXPECT_EQ(timers[0], "TimerTotal@1400");
  EXPECT_EQ(timers[1], "TimerFish@1400");
  EXPECT_EQ(timers[2], "Timer2@1400");
  EXPECT_EQ(timers[3], "TimerTotal@2400");
  // Round 59, counted from 0, runs at 400 + 60 * 1000 = 60400. TimerApp falls due in that same
  // pass and comes after the other three.
  EXPECT_EQ(timers[3 * 59 + 2], "Timer2@60400");
  EXPECT_EQ(timers[3 * 59 + 3], "TimerApp@60400");
  EXPECT_EQ(timers.back(), "Timer2@130400");
  EXPECT_EQ(minutes, (Log{"TimerApp@60400", "TimerApp@120400"}));
}

TEST_F(SdlEventLoopTest, AHandlerThatEndsTheProgramIsTheLastOneCalled) {
  PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  PushKey(SDLK_a, SDL_SCANCODE_A);
  events_.stopOn = "KeyDown 27 0";
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log, (Log{"KeyDown 27 0"}));
}

// At 1000 three timers are due. The missing TimerFish, Timer2 and Frame show that Running is asked
// between timers, not just between passes.
TEST_F(SdlEventLoopTest, ATimerThatEndsTheProgramStopsThePassAtOnce) {
  clock_.now = 1000;
  events_.stopOn = "TimerTotal@1000";
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log, (Log{"TimerTotal@1000"}));
}

// The queued key must stay undelivered, so Running has to be asked before any input is handed
// over.
TEST_F(SdlEventLoopTest, NothingRunsWhenTheProgramHasAlreadyEnded) {
  PushKey(SDLK_a, SDL_SCANCODE_A);
  events_.running = false;
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_TRUE(events_.log.empty());
}

TEST_F(SdlEventLoopTest, AQuitRequestEndsTheLoopAndDeliversNothingMore) {
  PushKey(SDLK_a, SDL_SCANCODE_A);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushKey(SDLK_b, SDL_SCANCODE_B);
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::QuitRequested);
  EXPECT_EQ(events_.log, (Log{"KeyDown 65 0"}));
  // The recorder never ended the program, so the different End value is what tells a quit request
  // from a handler's stop.
  EXPECT_TRUE(events_.running);
}

TEST_F(SdlEventLoopTest, KeysArriveAsVirtualKeyCodesWithTheirShiftState) {
  PushKey(SDLK_s, SDL_SCANCODE_S, KMOD_LSHIFT);
  // Right Ctrl with left Alt gives 6, two bits set together; left Shift alone gives 1.
  PushKey(SDLK_q, SDL_SCANCODE_Q, KMOD_RCTRL | KMOD_LALT);
  PushKey(SDLK_F1, SDL_SCANCODE_F1);
  PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log,
            (Log{"KeyDown 83 1", "KeyDown 81 6", "KeyDown 112 0", "KeyDown 13 0", "Frame"}));
}

// Every key press reaches KeyDown, also one SDL reports without a key symbol or only by the
// text it types.
TEST_F(SdlEventLoopTest, KeysSdlKnowsOnlyByTheirTextOrByNoSymbolArriveAsOtherKeys) {
  auto pushText = [](const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
  };
  pushText("\xD1\x87");  // a Cyrillic letter on a layout SDL has no key for
  PushKey(SDLK_s, SDL_SCANCODE_S);
  // Adds no entry, because it directly follows its own key press; otherwise one press would count
  // twice.
  pushText("s");  // the text of the key just pressed
  PushKey(SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN);
  PushKey(SDLK_x, SDL_SCANCODE_X);
  // The motion comes between the key and its text and breaks the pair, so the "x" below counts as
  // a press of its own, unlike the "s" above.
  PushMotion(0, 1, 2);
  pushText("x");  // not the key's own text any more: something else typed it
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log, (Log{"KeyDown 255 0", "KeyDown 83 0", "KeyDown 255 0", "KeyDown 88 0",
                              "MouseMove 0 0 1 2", "KeyDown 255 0", "Frame"}));
}

// Presses the window system saw that SDL reported as nothing at all (a compose key, a keycode
// mapped on the fly) arrive as other keys; letters are left to SDL, which reports them itself.
TEST_F(SdlEventLoopTest, PressesOnlyTheWindowSystemSawArriveAsOtherKeys) {
  // One list for each pass. In the first, the compose key and the 0 give 255 each, while x and S
  // give nothing.
  std::vector<std::vector<unsigned long>> passes = {
      {XK_Multi_key, XK_x, XK_S, 0 /* a keycode without a symbol */}, {}, {XK_Cyrillic_che}};
  std::size_t pass = 0;
  // Once the lists run out, the empty second one is returned, so further passes would add no
  // presses.
  SdlEventLoop loop(clock_, [&] { return pass < passes.size() ? passes[pass++] : passes[1]; });
  PushKey(SDLK_q, SDL_SCANCODE_Q);
  events_.maxFrames = 3;
  EXPECT_EQ(loop.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log, (Log{"KeyDown 81 0", "KeyDown 255 0", "KeyDown 255 0", "Frame", "Frame",
                              "KeyDown 255 0", "Frame"}));
}

TEST_F(SdlEventLoopTest, APressOnlyTheWindowSystemSawMayEndTheProgram) {
  SdlEventLoop loop(clock_, [] { return std::vector<unsigned long>{XK_Multi_key, XK_F1}; });
  events_.stopOn = "KeyDown 255 0";
  // Leaves room for five frames, so the frame limit cannot be what ends the run; the F1 behind the
  // compose key and the frame must both be missing.
  events_.maxFrames = 5;
  EXPECT_EQ(loop.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log, (Log{"KeyDown 255 0"}));
}

TEST_F(SdlEventLoopTest, MousePositionsArriveInFramePixelsHeldToTheFrame) {
  platform::MonotonicTickClock ticks;
  SdlSpriteEngine engine(ticks, "Corvellanth 3");
  ASSERT_TRUE(engine.OpenDisplay(800, 600, 32, ""));
  SDL_PumpEvents();
  // Opening the window can queue events of its own, which must not mix with those pushed below.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  int width = 0, height = 0;
  SDL_GetWindowSize(engine.Window(), &width, &height);
  // Positions are worked out from the real window size, since the window may not get the 800 x 600
  // asked for. If the frame filled such a window exactly, the pointer at (-40, 630) would be held
  // to (0, 599) and the press at (900, -3) to (799, 0).
  const Letterbox box = FitFrame(width, height, 800, 600);
  const Uint32 window = SDL_GetWindowID(engine.Window());
  PushMotion(window, box.x + box.width / 2, box.y + box.height / 2);
  PushMotion(window, box.x, box.y);
  PushMotion(window, box.x + box.width - 1, box.y + box.height - 1);
  // Past the frame's edges, as a pointer in a black bar is: held to the edge.
  PushMotion(window, box.x - 40, box.y + box.height + 30);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, box.x + box.width + 100, -3, window);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, box.x + box.width / 2, box.y - 1, window);
  EXPECT_EQ(loop_.Run(events_, 0), SdlEventLoop::End::Stopped);
  EXPECT_EQ(events_.log,
            (Log{"MouseMove 0 0 400 300", "MouseMove 0 0 0 0", "MouseMove 0 0 799 599",
                 "MouseMove 0 0 0 599", "MouseDown 1 0 799 0", "MouseUp 1 0 400 0", "Frame"}))
      << "window " << width << "x" << height;
}

}  // namespace
}  // namespace corv::engine
