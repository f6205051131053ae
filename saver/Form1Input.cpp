#include "saver/Form1.h"

namespace corv::saver {

// Until the display's own input handling exists, any key or click ends it.
void Form1::TegoDDrw1_MouseMove(int, int, int, int) {}
void Form1::TegoDDrw1_MouseDown(int, int, int, int) { CloseDown(); }
void Form1::TegoDDrw1_MouseUp(int, int, int, int) {}
void Form1::TegoDDrw1_KeyDown(int, int) { CloseDown(); }

}  // namespace corv::saver
