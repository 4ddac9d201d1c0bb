#pragma once
#include "platform/behaviour.h"

namespace mk {
// The rewards the market and every making scene share.
// Plays one of "Win_Sound1" to "Win_Sound5", drawn at random.
void win_sound(Behaviour& self);
// "Sparkles" and a win sound: an ingredient landed, a step is done.
void success_flourish(Behaviour& self);
// "Win_Particle1" to "Win_Particle3": a market or a recipe is complete.
void win_bursts(Behaviour& self);
}  // namespace mk
