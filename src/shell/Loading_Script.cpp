#include "shell/Loading_Script.h"

#include <string>
#include <vector>

#include "game/cosmetics.h"
#include "platform/engine.h"
#include "shell/GameManager.h"
#include "shell/loading_bar.h"

namespace mk {

namespace {

// The scenes the game state's `scene_name` routes to. Each row is tested on its own; a name that
// matches none leaves the bar on screen.
std::vector<std::string> targets() {
    std::vector<std::string> scenes;
    const auto& target = GameManager::Instance().scene_name;
    if (!target) return scenes;
    if (*target == "market") scenes.emplace_back("Market_Scene");
    for (const Cosmetic& c : cosmetics())
        if (*target == c.name) scenes.emplace_back(c.making_scene);
    if (*target == "home") scenes.emplace_back("Selection");
    if (*target == "celebrate") scenes.emplace_back("Celebration");
    return scenes;
}

// The cosmetic the child is on her way to make (its place in the list of cosmetics, which is
// its promotion's too: promotions() has one a row, in the table's order), or -1.
int upcoming() {
    const GameManager& g = GameManager::Instance();
    if (!g.scene_name || !g.object_name || *g.scene_name == "home") return -1;
    const auto& all = cosmetics();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (*g.object_name == all[i].name) return static_cast<int>(i);
    return -1;
}

}  // namespace

void Loading_Script::start() {
    // The target is known now: the player can make its pictures while the bar fills.
    for (const std::string& scene : targets()) engine().expect_scene(scene);
    // The advert that may follow the bar is known now too: the player draws it ahead meanwhile.
    const auto& target = GameManager::Instance().scene_name;
    if (!target || *target != "celebrate") engine().ads().set_upcoming(upcoming());
    start_routine("route", route());
}

Routine Loading_Script::route() {
    co_await loading_bar(*this);
    // No advert stands between the last cosmetic and its celebration.
    const auto& target = GameManager::Instance().scene_name;
    if (!target || *target != "celebrate") engine().ads().show_interstitial();
    co_await wait(0.5);
    for (const std::string& scene : targets()) engine().load_scene(scene);
}

}  // namespace mk
