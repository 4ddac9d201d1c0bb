/*
 * Checks game content without playing it and returns the problems as readable lines.
 * validate_content compares the cosmetics table with the scene and autoplay files under the
 * content roots, then loads the scenes one after another into a single engine. check_scene_needs
 * looks at whichever scene that engine holds, so it must run after a successful load and before
 * the next one.
 */
#include "app/runner/validate.h"

#include <set>

#include "app/runner/session.h"
#include "game/cosmetics.h"
#include "registry/registry.h"

namespace mk {

namespace {
// Finds out by asking for the colour and dropping it. Only a ContentError means missing; any other
// exception reaches the caller.
bool material_exists(Engine& engine, const std::string& path) {
    try {
        engine.resources().material_color(path);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}
}  // namespace

std::vector<std::string> check_scene_needs(Engine& engine) {
    std::vector<std::string> problems;
    std::set<std::string> reported;
    auto problem = [&](std::string_view type, const char* what, const std::string& name) {
        std::string line =
            engine.scene_name() + ": " + std::string(type) + " needs " + what + " '" + name + "'";
        // The set drops repeats while the vector keeps the order of discovery: two behaviours of
        // one type that need the same missing sound give one line.
        if (reported.insert(line).second) problems.push_back(std::move(line));
    };
    for (const auto& o : engine.objects())
        for (const auto& b : o->behaviours()) {
            const BehaviourType* type = b->type();
            if (!type || !type->needs) continue;
            Needs needs;
            type->needs(*b, needs);
            for (const auto& name : needs.objects)
                if (!engine.find_any(name)) problem(type->name, "object", name);
            for (const auto& name : needs.sounds) {
                SceneObject* s = engine.find_any(name);
                // An absent object and an object without audio give the same message.
                if (!s || !s->audio) problem(type->name, "a sound on object", name);
            }
            for (const auto& name : needs.particles) {
                SceneObject* p = engine.find_any(name);
                if (!p || !p->particles) problem(type->name, "a particle system on object", name);
            }
            for (const auto& path : needs.sprites)
                if (!engine.resources().has_sprite(path)) problem(type->name, "sprite", path);
            for (const auto& path : needs.materials)
                if (!material_exists(engine, path)) problem(type->name, "particle material", path);
            // Fields and problems are reported as they come, with no lookup, so a behaviour must
            // list only what is already wrong.
            for (const auto& field : needs.fields) problem(type->name, "field", field);
            for (const auto& what : needs.problems) {
                std::string line = engine.scene_name() + ": " + std::string(type->name) + ": " + what;
                if (reported.insert(line).second) problems.push_back(std::move(line));
            }
        }
    return problems;
}

std::vector<std::string> validate_content(const std::vector<std::filesystem::path>& extra_roots) {
    Options options;
    for (const auto& r : extra_roots) options.content.push_back(r.string());
    auto roots = content_roots(options);
    std::vector<std::string> problems;
    // The store and registry outlive the engine that is built on them, because locals are
    // destroyed in reverse order.
    SettingsStore store = SettingsStore::in_memory();
    BehaviourRegistry registry;
    register_game_behaviours(registry);
    Engine engine(EngineOptions{roots, 1}, registry, store);
    // Keyed by file stem, so hub.json in two roots is loaded once, as "hub".
    std::set<std::string> scenes;
    for (const auto& root : roots) {
        // With the error code, a root that has no scenes folder gives an empty loop instead of an
        // exception.
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(root / "scenes", ec))
            if (f.path().extension() == ".json") scenes.insert(f.path().stem().string());
    }
    // Each cosmetic's own pieces of content; its hub card and market group are checked with the
    // hub's and the market's scenes.
    for (auto& p : check_cosmetics(cosmetics())) problems.push_back(std::move(p));
    for (const Cosmetic& c : cosmetics()) {
        const std::string row = std::string("cosmetic '") + c.name + "': ";
        if (!scenes.count(c.making_scene))
            problems.push_back(row + "no scene '" + c.making_scene + "' (scenes/" + c.making_scene +
                               ".json)");
        // A plan in any one root is enough.
        bool plan = false;
        for (const auto& root : roots)
            plan |= std::filesystem::exists(root / "autoplay" / (std::string(c.making_scene) + ".scenario"));
        if (!plan) problems.push_back(row + "no autoplay plan (autoplay/" + c.making_scene + ".scenario)");
    }
    for (const auto& name : scenes) {
        try {
            engine.load_scene_now(name);
        } catch (const std::exception& e) {
            problems.push_back(name + ": " + e.what());
            // Without a loaded scene there is nothing of this name to check, so its load error
            // stands alone and the next scene follows.
            continue;
        }
        for (auto& p : check_scene_needs(engine)) problems.push_back(std::move(p));
    }
    return problems;
}

}  // namespace mk
