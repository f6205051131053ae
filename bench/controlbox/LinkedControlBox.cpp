// Part of the screen saver variant that carries the control box in its own program: it makes
// the program need the dialog's code, and with it the toolkit's libraries, as linking the
// dialog into "corvellanth" would. bench/start-time.sh measures what that costs the "/s" start.
#include <typeinfo>

#include "controlbox/SetupWindow.h"

extern const std::type_info& kLinkedControlBox;
const std::type_info& kLinkedControlBox = typeid(corv::controlbox::SetupWindow);
