#pragma once
// Registers a making script with its fields and messages, and with every name its code will look
// up, so that the content validator can check a scene before anyone plays it: the drop-rule
// table, the stirring tools, the stir tables and the conventions' fixed names are collected here;
// the scene lists the rest in a MakingNeeds.
#include <span>
#include <string>
#include <vector>

#include "making/Making_Drag.h"
#include "making/stir_counter.h"

namespace mk {

struct MakingNeeds {
    int hints = 0;                        // "Indication1".."IndicationN"
    std::vector<std::string> pours = {};  // items poured by the convention: X_Particle, X_Sound, X_in_Bowl
    // Every colour word the scene offers: each has a button sending "<colour>_btn" ("skyblue_btn"),
    // which runs the script's choose_color(object, word) for its object ("SkyBlue_Bottle").
    std::vector<std::string> colors = {};
    std::string color_object = "{c}_Bottle";
    std::vector<std::string> color_sprites = {};    // paths with "{c}" for the colour word
    std::vector<std::string> color_materials = {};  // the same for particle materials
    std::vector<std::string> objects = {};          // every other object the script finds
    std::vector<std::string> sounds = {};
    std::vector<std::string> particles = {};
    std::vector<std::string> sprites = {};  // sprites loaded by plain path
};

// The colour words of a scene's colour objects, named by `pattern` ("SkyBlue_Bottle": "SkyBlue"),
// so that the scene lists its colours once, as its bottles.
std::vector<std::string> colors_of(std::span<const char* const> objects,
                                   const std::string& pattern = "{c}_Bottle");
// "SkyBlue": "skyblue_btn".
std::string color_button(const std::string& word);
// `pattern` with "{c}" replaced by the colour word.
std::string with_color(const std::string& pattern, const std::string& word);

// The conventions' names and the scene's own list.
void making_needs(const MakingNeeds& scene, Needs& out);
// The objects and effect targets of one table's rows and stirring tools.
void drop_rule_needs(const std::vector<std::string>& objects, const std::vector<const Effects*>& effects,
                     Needs& out);

template <class Script>
void drag_rule_needs(Needs& out) {
    std::vector<std::string> objects;
    std::vector<const Effects*> effects;
    const DragRules<Script>& rules = drag_rules<Script>();
    for (const DropRule<Script>& row : rules.rows) {
        objects.insert(objects.end(), row.objects.begin(), row.objects.end());
        effects.insert(effects.end(), {&row.on_press, &row.on_hit, &row.on_miss});
    }
    for (const StirringTool& tool : rules.tools) {
        objects.push_back(tool.object);
        effects.insert(effects.end(), {&tool.on_press, &tool.on_release});
    }
    drop_rule_needs(objects, effects, out);
}

template <class Script, class Describe>
void register_making_script(BehaviourRegistry& registry, std::string name, Describe describe,
                            MakingNeeds scene) {
    registry.add<Script>(std::move(name), [&](TypeBuilder<Script>& t) {
        describe(t);
        if constexpr (requires(Script & s) { s.choose_color("", ""); }) {
            for (const std::string& word : scene.colors)
                t.message(color_button(word),
                          [object = with_color(scene.color_object, word), word](Script& s) {
                              return s.choose_color(object.c_str(), word.c_str());
                          });
        }
        t.needs([scene](const Script&, Needs& out) {
            making_needs(scene, out);
            drag_rule_needs<Script>(out);
            for (const StirTable& table : stir_tables<Script>()) stir_needs(table, scene.colors, out);
        });
    });
}

}  // namespace mk
