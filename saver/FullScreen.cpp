// The full-screen mode: the display window on the SDL engines, the user's settings file and
// the system's clocks.
#include <SDL.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/SdlDisplayModes.h"
#include "engine/SdlEventLoop.h"
#include "engine/SdlMessageBoxes.h"
#include "engine/SdlSoundEngine.h"
#include "engine/SdlSpriteEngine.h"
#include "engine/SdlX11Window.h"
#include "platform/Cursor.h"
#include "platform/InstallRoot.h"
#include "platform/Random.h"
#include "platform/ScreenSaverState.h"
#include "platform/StreamMessageBoxes.h"
#include "platform/SystemClocks.h"
#include "platform/TickClock.h"
#include "platform/x11/Connection.h"
#include "platform/x11/KeyPressWatch.h"
#include "platform/x11/Windows.h"
#include "saver/Form1.h"
#include "saver/Modes.h"
#include "settings/FileStore.h"

namespace corv::saver {

namespace {

// The title the display window is designed with.
constexpr const char* kDisplayTitle = "Corvellanth 3";

// In full-screen mode no other window of the program is loaded; ending leaves the loop.
class FullScreenWindows final : public ProgramWindows {
 public:
  void UnloadControlBox() override {}
  void UnloadPreview() override {}
  void EndProgram() override {}
};

// `SetWindowPos`(topmost, 0, 0, ScreenRect): the window already fills the desktop, so what is
// left is keeping it above every other window.
void PlaceTopmost(engine::SdlSpriteEngine& sprites) {
  if (SDL_Window* window = sprites.Window()) {
    SDL_SetWindowAlwaysOnTop(window, SDL_TRUE);
    SDL_RaiseWindow(window);
  }
}

// Once the scene is loaded, every picture and sound it did not find, in one line. A folder that
// cannot be used at all has been named already.
void SayMissingFiles(const std::string& installPath, const engine::SdlSpriteEngine& sprites,
                     const engine::SdlSoundEngine& sound) {
  if (platform::InstallFolderProblem(installPath)) return;
  std::vector<std::string> missing = sprites.Missing().Paths();
  missing.insert(missing.end(), sound.Missing().Paths().begin(), sound.Missing().Paths().end());
  const std::string note = platform::MissingFilesNote(installPath, missing);
  if (!note.empty()) std::cerr << note << "\n";
}

}  // namespace

int RunFullScreen(const StartContext& context, platform::x11::Connection& x11) {
  platform::MonotonicTickClock ticks;
  // The key watch starts with the window, before it first shows: a press while the load goes on
  // waits in the queue for the event loop instead of being missed.
  std::optional<platform::x11::KeyPressWatch> keys;
  engine::SdlSpriteEngine sprites(ticks, kDisplayTitle, [&x11, &keys](SDL_Window* window) {
    const unsigned long id = engine::X11WindowOf(window);
    keys.emplace(x11.Get(), id);
    return platform::x11::AskFullScreen(x11.Get(), id);
  });
  engine::SdlSoundEngine sound;
  engine::SdlDisplayModes modes;
  platform::StreamMessageBoxes unshown(std::cerr);
  engine::SdlMessageBoxes messages(unshown);
  settings::FileStore store(settings::FileStore::DefaultPath());
  platform::LocaleCalendarClock calendar;
  platform::MonotonicSecondsClock seconds;
  platform::CursorCount cursor([&sprites](bool visible) { sprites.SetCursorVisible(visible); });
  platform::KeptScreenSaverState screenSaver;
  platform::Random random;
  FullScreenWindows windows;

  Form1 form({store, sprites, sound, modes, ticks, calendar, seconds, cursor, screenSaver, messages,
              random, windows, context.installPath});
  // The form's timers run from the moment the window is created.
  const std::uint32_t timersStart = ticks.GetTickCount();
  form.Form_Load();
  if (!form.Running()) return 1;  // the display could not be opened; the user has been told
  SayMissingFiles(context.installPath, sprites, sound);

  PlaceTopmost(sprites);
  screenSaver.SetScreenSaverRunning(true);

  engine::SdlEventLoop loop(
      ticks, [&keys] { return keys ? keys->TakePresses() : std::vector<unsigned long>{}; });
  if (loop.Run(form, timersStart) == engine::SdlEventLoop::End::QuitRequested) form.CloseDown();
  return 0;
}

}  // namespace corv::saver
