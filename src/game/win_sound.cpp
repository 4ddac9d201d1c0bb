/*
 * Rewards are played on scene objects looked up by name; success_flourish goes through win_sound
 * for its audio, while win_bursts starts particles alone and leaves sound to its caller.
 */
#include "game/win_sound.h"

#include <string>

#include "platform/engine.h"

namespace mk {

void win_sound(Behaviour& self) {
    int n = self.engine().random().range(1, 6);  // 6 is excluded
    self.find("Win_Sound" + std::to_string(n)).audio_source().play();
}

void success_flourish(Behaviour& self) {
    self.find("Sparkles").particle_system().play();
    win_sound(self);
}

void win_bursts(Behaviour& self) {
    for (const char* p : {"Win_Particle1", "Win_Particle2", "Win_Particle3"})
        self.find(p).particle_system().play();
}

}  // namespace mk
