#include "shell/Loading_Script.h"

#include "platform/engine.h"
#include "shell/GameManager.h"
#include "shell/loading_bar.h"

namespace mk {

namespace {
struct Route {
    const char* scene_name;
    const char* scene;
};
const Route kRoutes[] = {
    {"market", "Market_Scene"},         {"blushon", "Blushon_Making"},
    {"eyeshade", "EyeShade_Making"},    {"lipstick", "Lipstick_Making"},
    {"mascara", "Mascara_Making"},      {"nailpolish", "NailPolish_Making"},
    {"home", "Selection"},
};
}  // namespace

void Loading_Script::start() { start_routine("route", route()); }

Routine Loading_Script::route() {
    co_await loading_bar(*this);
    engine().ads().show_interstitial();
    co_await wait(0.5);
    // Each row is tested on its own; a name that matches none leaves the bar on screen.
    const auto& target = GameManager::Instance().scene_name;
    for (const Route& r : kRoutes)
        if (target && *target == r.scene_name) engine().load_scene(r.scene);
}

}  // namespace mk
