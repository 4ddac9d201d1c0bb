#pragma once
#include "platform/behaviour.h"

namespace mk {
// Plays one of "Win_Sound1" to "Win_Sound5", drawn at random: the market's and every making
// scene's reward.
void win_sound(Behaviour& self);
}  // namespace mk
