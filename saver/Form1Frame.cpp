#include "saver/Form1.h"

namespace corv::saver {

void Form1::TegoDDrw1_Frame() { svc_.sprites.FlipScreen(); }

}  // namespace corv::saver
