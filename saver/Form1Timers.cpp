#include "saver/Form1.h"

namespace corv::saver {

void Form1::TimerTotal_Timer() {}
void Form1::TimerFish_Timer() {}

}  // namespace corv::saver
