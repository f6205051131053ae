#include "saver/Form1.h"

namespace corv::saver {

void Form1::OpenDirectSoundSession() {}
void Form1::SoundOff() {}
void Form1::Timer2_Timer() {}
void Form1::TimerApp_Timer() {}

}  // namespace corv::saver
