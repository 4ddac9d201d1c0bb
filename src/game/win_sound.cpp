#include "game/win_sound.h"

#include <string>

#include "platform/engine.h"

namespace mk {

void win_sound(Behaviour& self) {
    int n = self.engine().random().range(1, 6);  // 6 is excluded
    self.find("Win_Sound" + std::to_string(n)).audio_source().play();
}

}  // namespace mk
