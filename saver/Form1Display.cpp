#include "saver/Form1.h"

namespace corv::saver {

void Form1::OpenDirectDrawSession() {}

}  // namespace corv::saver
