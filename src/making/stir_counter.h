#pragma once
// Counts the strokes of a stirring tool every frame and runs the scene's stir milestones:
// layers fade, the mixture's sprite changes, the progress bar moves; the last milestone
// takes the tool away and starts the closing routine.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace mk {

struct LayerFade {
    const char* layer;
    float alpha;
};

struct StirMilestone {
    int count;
    std::vector<LayerFade> fades;           // in the table's column order
    const char* sprite_suffix = nullptr;    // the mixture layer's new stage, e.g. "_Mixture2"
    float progress = 0;
};

struct StirTable {
    const char* tool;                 // "Spoon", "Stick"
    const char* tool_sound;           // "Spoon_Sound"
    const char* rest_sprite;          // the tool's sprite after the last milestone; null for none
    const char* mixture = nullptr;    // the layer whose sprite changes
    const char* sprite_root = nullptr;  // "Blushon/Blushon_Mixture/": root + c + "_Mixture/" + c + suffix
    const char* progress_object;      // "DepthMask" (local x) or "Bar2" (x-scale)
    bool progress_is_local_x;
    std::vector<StirMilestone> milestones;  // ascending; the last one ends the stirring
};

// The counter's fields, which live on the making script under their own names.
struct StirCounterFields {
    Vec3& lastPos;
    SceneObject*& obj;
    float& threshold;
    bool& helper;
    int& a;
};

// One frame of the counter. `color` is the chosen colour word; `close` starts the closing routine.
void run_stir_counter(Behaviour& script, StirCounterFields f, const StirTable& table, const std::string& color,
                      const std::function<void()>& close);

}  // namespace mk
