#pragma once
#include "platform/behaviour.h"

namespace mk {
// The loading bar shared by "Splash" and "Loading": "Mask" slides right in four linear steps
// while "Dot1" to "Dot3" pop into place; 6.0 s in all.
Routine loading_bar(Behaviour& self);
}  // namespace mk
