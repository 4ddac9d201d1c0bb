/*
 * Makes the eye-shadow script known to the behaviour registry: the name it goes by, the fields and
 * messages reachable by name, and the objects, sprites and sounds it needs.
 */
#include "making/eyeshade/EyeShade_Making_Script.h"
#include "making/register_script.h"

namespace mk {

void register_eyeshade(BehaviourRegistry& registry) {
    using S = EyeShade_Making_Script;
    // The colour list comes from the script's own kBottles, so a bottle added there reaches the
    // needs as well.
    register_making_script<S>(
        registry, "EyeShade_Making_Script",
        [](TypeBuilder<S>& t) {
            // The two tools and their thresholds are exposed, one pair per stir counter.
            // Positions, counts and helper flags stay out, being state of the running scene.
            t.field("obj", &S::obj)
                .field("threshold", &S::threshold)
                .field("obj2", &S::obj2)
                .field("threshold2", &S::threshold2)
                .message("next", &S::next)
                .message("home", &S::home)
                .message("try_on", &S::try_on);
        },
        MakingNeeds{
            .hints = 2,
            .pours = {"Powder"},
            .colors = colors_of(S::kBottles),
            .color_sprites = {"EyeShade/EyeShade_Color_in_Bowl/{c}_Color",
                              "EyeShade/EyeShade_Mixture/{c}_Mixture/{c}_Mixture1",
                              "EyeShade/EyeShade_Mixture/{c}_Mixture/{c}_Mixture2",
                              "EyeShade/EyeShade_in_Jar/{c}_in_Jar", "EyeShade/Final_Mixture/{c}_Final"},
            .color_materials = {"EyeShade/EyeShade_Material/{c}_Material"},
            .objects = {"Bowl", "Table_Bar", "Color_in_Bowl", "Mixture1", "Mixture2", "Jar", "Color_in_Jar",
                        "Final_Mixture", "Bar1", "Bar2"},
            .sounds = {"Add_Ingredients", "Mix_Sound", "Bottle_Sound", "Bowl_Sound", "Flavor_Sound"},
            .particles = {"Bowl_Particle"},
        });
}

}  // namespace mk
