/*
 * Registers the nail-polish script with its fields, its messages and the names its scene must
 * supply. The colours are not typed out as words but cut from the jar names in kJars, and the
 * "{c}" patterns turn each word back into object, sprite and material names.
 */
#include "making/nailpolish/NailPolish_Making_Script.h"
#include "making/register_script.h"

namespace mk {

void register_nailpolish(BehaviourRegistry& registry) {
    using S = NailPolish_Making_Script;
    // With "Pink", the patterns give "Pink_Color_Jar" and
    // "NailPolish/NailPolish_Final/Pink_Final". Listing "Alcohol" and "Base" as pours adds their
    // layers, streams and sounds, so these are not repeated in the other lists.
    register_making_script<S>(
        registry, "NailPolish_Making_Script",
        [](TypeBuilder<S>& t) {
            t.field("obj", &S::obj)
                .field("threshold", &S::threshold)
                .message("next", &S::next)
                .message("home", &S::home)
                .message("try_on", &S::try_on);
        },
        MakingNeeds{
            .hints = 1,
            .pours = {"Alcohol", "Base"},
            .colors = colors_of(S::kJars, "{c}_Color_Jar"),
            .color_object = "{c}_Color_Jar",
            .color_sprites = {"NailPolish/NailPolish_Color_in_Bowl/{c}_Color",
                              "NailPolish/NailPolish_Mixture/{c}_Mixture/{c}_Mixture1",
                              "NailPolish/NailPolish_Final/{c}_Final"},
            .color_materials = {"NailPolish/NailPolish_Material/{c}_Material"},
            .objects = {"Bowl", "Color_Table", "Color_in_Bowl", "Mixture1", "Polish_in_Bottle", "NailPolish",
                        "Bar1", "Spoon", "Green_Color_Jar", "Pink_Color_Jar", "Yellow_Color_Jar",
                        "SkyBlue_Color_Jar", "Blue_Color_Jar", "Purple_Color_Jar"},
            .sounds = {"Flavor_Sound", "Bottle_Sound", "Mix_Sound", "Bowl_Sound"},
            .particles = {"Bowl_Particle"},
        });
}

}  // namespace mk
