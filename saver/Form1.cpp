#include "saver/Form1.h"

#include <utility>

namespace corv::saver {

Form1::Form1(Form1Services services) : svc_(std::move(services)) {}

void Form1::Form_Load() {
  loaded_ = true;
  svc_.cursor.ShowCursor(false);
  OpenDirectDrawSession();
  OpenDirectSoundSession();
}

void Form1::Form_Unload() {
  svc_.sound.FreeSound(SoundId);
  svc_.sound.StopAllSounds();
  svc_.cursor.ShowCursor(true);
  loaded_ = false;
}

void Form1::CloseDown() {
  svc_.screenSaver.SetScreenSaverRunning(false);
  svc_.windows.UnloadControlBox();
  svc_.windows.UnloadPreview();
  if (loaded_) Form_Unload();
  running_ = false;
  svc_.windows.EndProgram();
}

Int16 Form1::RateFromSpeed(Int16 /*speed*/, Int16 rate) { return rate; }

void Form1::ReadSettings() {}

}  // namespace corv::saver
