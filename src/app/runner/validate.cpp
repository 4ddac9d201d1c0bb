#include "app/runner/validate.h"

#include "app/runner/session.h"
#include "game/registry.h"

namespace mk {

std::vector<std::string> validate_content(const std::vector<std::filesystem::path>& extra_roots) {
    Options options;
    for (const auto& r : extra_roots) options.content.push_back(r.string());
    auto roots = content_roots(options);
    std::vector<std::string> problems;
    SettingsStore store = SettingsStore::in_memory();
    BehaviourRegistry registry;
    register_game_behaviours(registry);
    Engine engine(EngineOptions{roots, 1}, registry, store);
    std::vector<std::string> scenes;
    for (const auto& root : roots) {
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(root / "scenes", ec))
            if (f.path().extension() == ".json") scenes.push_back(f.path().stem().string());
    }
    for (const auto& name : scenes) {
        try {
            engine.load_scene_now(name);
        } catch (const std::exception& e) {
            problems.push_back(name + ": " + e.what());
        }
    }
    return problems;
}

}  // namespace mk
