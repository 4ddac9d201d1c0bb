#pragma once
// Counts the strokes of a stirring tool every frame and runs the scene's stir milestones:
// layers fade, the mixture's sprite changes, the progress bar moves; the last milestone
// takes the tool away and starts the closing routine. Each scene's folder provides its tables:
//
//   {.count = 40, .fades = cross_fade(layers, 0.6f, "Mixture", 0.4f), .sprite_suffix = "_Mixture2",
//    .progress = 1.36f}
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/probes.h"
#include "platform/engine.h"

namespace mk {

struct LayerFade {
    const char* layer;
    float alpha;
};

struct StirMilestone {
    int count;
    std::vector<LayerFade> fades = {};    // in the table's column order
    const char* sprite_suffix = nullptr;  // the mixture layer's new stage, e.g. "_Mixture2"
    float progress = 0;
};

// The progress bar: the local x of a mask ("DepthMask") or the x-scale of a bar ("Bar2").
struct StirProgress {
    enum Kind { LocalX, XScale };
    const char* object;
    Kind kind;
};

struct StirTable {
    const char* tool;                   // "Spoon", "Stick"
    const char* tool_sound;             // "Spoon_Sound"
    const char* rest_sprite = nullptr;  // the tool's sprite after the last milestone; null for none
    const char* mixture = nullptr;      // the layer whose sprite changes
    const char* sprite_root = nullptr;  // root + c + "_Mixture/" + c + suffix
    StirProgress progress;
    std::vector<StirMilestone> milestones;  // ascending; the last one ends the stirring
};

// Ingredient layers fading to `out` while the mixture layer fades to `in`.
std::vector<LayerFade> cross_fade(std::initializer_list<const char*> layers, float out, const char* mixture,
                                  float in);

// The stir milestones of a making script, one table per counter in the order they run.
template <class Script>
const std::vector<StirTable>& stir_tables();

// The counter's fields, which live on the making script under their own names.
struct StirCounterFields {
    Vec3& lastPos;
    SceneObject*& obj;
    float& threshold;
    bool& helper;
    int& a;
};

// One frame of the counter. `color` is the chosen colour word; `close` starts the closing routine.
void run_stir_counter(Behaviour& script, StirCounterFields f, const StirTable& table,
                      const std::string& color, const std::function<void()>& close);

// Every sprite a table can set for the colour word `color`, and the objects it names.
void stir_needs(const StirTable& table, const std::vector<std::string>& colors, Needs& needs);

}  // namespace mk
