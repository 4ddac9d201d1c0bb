/*
 * Plays the closing show as one routine, started by start(), that ends by loading the hub.
 */
#include "shell/Celebration_Script.h"

#include "game/cosmetics.h"
#include "platform/engine.h"

namespace mk {

void Celebration_Script::start() {
    engine().expect_scene("Selection");  // where it ends: the player can make the hub ahead
    start_routine("celebrate", celebrate());
}

Routine Celebration_Script::celebrate() {
    find("Fanfare_Sound").audio_source().play();
    for (const char* c : {"Confetti1", "Confetti2", "Confetti3"}) find(c).particle_system().play();
    scale(find("Banner"), {1, 1}, 0.4).ease(Ease::OutBack);
    // Matches the banner's scale time, so the first jar pops when the banner is full size. Each
    // jar likewise waits 0.3 for the one before: ten cosmetics would take 3 seconds.
    co_await wait(0.4);
    for (const Cosmetic& c : cosmetics()) {
        find("Pop_Sound").audio_source().play();
        scale(find(celebration_jar(c)), {1, 1}, 0.3).ease(Ease::OutBack);
        co_await wait(0.3);
    }
    for (const char* c : {"Confetti1", "Confetti2", "Confetti3"}) find(c).particle_system().play();
    co_await wait(kLookSeconds);
    engine().load_scene("Selection");
}

}  // namespace mk
