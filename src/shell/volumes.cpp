/*
 * Turns the stored count of steps below full into a volume step, a mixer level and a sprite name.
 */
#include "shell/volumes.h"

#include <algorithm>

namespace mk {

namespace {
const char* key(Volume which) { return which == Volume::Music ? "music_quieter" : "effects_quieter"; }
}  // namespace

int volume_step(Engine& engine, Volume which) {
    // A stored 1 gives step 3; the clamp turns a stray 9 into step 0 and a stray -2 into step 4.
    return kVolumeSteps - std::clamp(engine.store().get(key(which)), 0, kVolumeSteps);
}

void apply_volumes(Engine& engine) {
    MixLevels& levels = engine.mix_levels();
    levels.music = static_cast<float>(volume_step(engine, Volume::Music)) / kVolumeSteps;
    levels.effects = static_cast<float>(volume_step(engine, Volume::Effects)) / kVolumeSteps;
}

int turn_volume(Engine& engine, Volume which) {
    int step = volume_step(engine, which);
    // Step 3 becomes 2 and stores 2; step 0 wraps to 4 and stores 0.
    step = step == 0 ? kVolumeSteps : step - 1;
    engine.store_key(key(which), kVolumeSteps - step);
    apply_volumes(engine);
    return step;
}

std::string volume_sprite(Volume which, int step) {
    return std::string(which == Volume::Music ? "Selection/Music_Volume_" : "Selection/Effects_Volume_") +
           std::to_string(step);
}

}  // namespace mk
