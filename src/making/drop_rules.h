#pragma once
// A making scene's drop-rule table, in the order of its columns: the objects a row stands for,
// its condition, what a press does, the drop rectangle, what a hit does, the drop handler and
// what a miss does. Each scene's folder fills one in with designated initializers:
//
//   {.objects = {"Wax"}, .on_press = {E::hide_hint(1)}, .rect = kBowl, .drop = MK_DROP(S::_wax_drag)}
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "making/effects.h"

namespace mk {

// World units; every test against it is strict, so a point on an edge is outside.
struct DropRect {
    float x_min, x_max, y_min, y_max;
    bool contains(Vec3 p) const { return p.x > x_min && p.x < x_max && p.y < y_max && p.y > y_min; }
};

// A drop handler of the scene's making script: it receives the dropped object.
template <class Script>
struct DropHandler {
    std::string_view name;  // for the trace
    void (Script::*run)(SceneObject& dropped) = nullptr;
};

template <class Script>
constexpr DropHandler<Script> drop_handler(void (Script::*run)(SceneObject&), std::string_view spelled) {
    // "S::_wax_drag" names the handler "_wax_drag".
    std::size_t colon = spelled.rfind("::");
    return {colon == std::string_view::npos ? spelled : spelled.substr(colon + 2), run};
}
// The handler and its trace name from one spelling, so the two cannot drift apart.
#define MK_DROP(member) ::mk::drop_handler(&member, #member)

template <class Script>
struct DropRule {
    std::vector<std::string> objects;       // exact names the row stands for
    bool (*when)(const Script&) = nullptr;  // the row's condition; null for none
    Effects on_press = {};
    DropRect rect = {};
    Effects on_hit = {};
    DropHandler<Script> drop = {};
    Effects on_miss = {};  // besides "Up_Sound" and the jump home
};

// A stirring tool: kept in its clamp rectangle, with its own press and release effects.
struct StirringTool {
    std::string object;
    DropRect clamp;
    Effects on_press = {};
    Effects on_release = {};
};

template <class Script>
struct DragRules {
    const char* name;                    // the configuration's class name, e.g. "Blushon_Making_Drag"
    std::vector<DropRule<Script>> rows;  // tried in order: the first that matches applies
    std::vector<StirringTool> tools;
};

// Each making script's folder provides its table.
template <class Script>
const DragRules<Script>& drag_rules();

}  // namespace mk
