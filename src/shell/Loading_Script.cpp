#include "shell/Loading_Script.h"

#include "game/cosmetics.h"
#include "platform/engine.h"
#include "shell/GameManager.h"
#include "shell/loading_bar.h"

namespace mk {

void Loading_Script::start() { start_routine("route", route()); }

Routine Loading_Script::route() {
    co_await loading_bar(*this);
    engine().ads().show_interstitial();
    co_await wait(0.5);
    // Each row is tested on its own; a name that matches none leaves the bar on screen.
    const auto& target = GameManager::Instance().scene_name;
    if (!target) co_return;
    if (*target == "market") engine().load_scene("Market_Scene");
    for (const Cosmetic& c : cosmetics())
        if (*target == c.name) engine().load_scene(c.making_scene);
    if (*target == "home") engine().load_scene("Selection");
}

}  // namespace mk
