#pragma once
// The music and effects volumes of the hub's settings: four steps down from full to silent,
// kept in the settings store as how many steps below full each is, so an absent key is full.
#include <string>

#include "platform/engine.h"

namespace mk {

enum class Volume { Music, Effects };
inline constexpr int kVolumeSteps = 4;

// The step a volume stands at now: kVolumeSteps is full, 0 silent.
int volume_step(Engine& engine, Volume which);
// Hands the stored volumes to the mixer.
void apply_volumes(Engine& engine);
// One step quieter, and from silent back to full; stores and applies it. Returns the new step.
int turn_volume(Engine& engine, Volume which);
// The sprite that shows a volume's step: "Selection/Music_Volume_3".
std::string volume_sprite(Volume which, int step);

}  // namespace mk
