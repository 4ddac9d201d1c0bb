/*
 * Gathers the names the mascara scene must supply and registers the script under its string name.
 * The hand-written lists cover the bowl, oven, bar and similar objects, while the pour names are
 * read from mascara_pours(), so a pour added there is covered here as well.
 */
#include "making/mascara/Mascara_Making_Script.h"
#include "making/register_script.h"

namespace mk {

namespace {
// Everything the script finds besides the conventions' names, the drop rules and the stir table.
MakingNeeds mascara_needs() {
    MakingNeeds needs{
        .hints = 7,
        .objects = {"Bowl", "Oven", "Oven_Door", "Oven_Button", "Oven_Light", "Bar1", "Bar2", "Melt_Mixture",
                    "Mixture1", "Spoon", "Mascara_Lower"},
        .sounds = {"Mix_Sound", "Bowl_Sound", "Oven_Sound", "End_Sound", "Oven_Open_Sound",
                   "Oven_Close_Sound"},
        .particles = {"Bowl_Particle"},
        .sprites = {"Green_Light", "Red_Light"},
    };
    // The pours name their own streams, sounds and layers.
    for (const MascaraPour& p : mascara_pours()) {
        // The wax row, for example, adds six objects (the item, two shrinking pieces and three
        // layers), one sound and one particle stream. A row without shrinks adds nothing on the
        // next line, as its range is empty.
        needs.objects.push_back(p.item);
        needs.objects.insert(needs.objects.end(), p.shrinks.begin(), p.shrinks.end());
        needs.objects.insert(needs.objects.end(), p.layers.begin(), p.layers.end());
        needs.sounds.push_back(p.sound);
        needs.particles.push_back(p.particles);
    }
    return needs;
}
}  // namespace

void register_mascara(BehaviourRegistry& registry) {
    using S = Mascara_Making_Script;
    register_making_script<S>(
        registry, "Mascara_Making_Script",
        [](TypeBuilder<S>& t) {
            // The strings are the names the members are registered under, so renaming a method
            // leaves its message unchanged.
            t.field("obj", &S::obj)
                .field("threshold", &S::threshold)
                .message("oven_door_btn", &S::oven_door_btn)
                .message("oven_door_btn2", &S::oven_door_btn2)
                .message("oven_door_btn3", &S::oven_door_btn3)
                .message("oven_btn", &S::oven_btn)
                .message("next", &S::next)
                .message("home", &S::home)
                .message("try_on", &S::try_on);
        },
        mascara_needs());
}

}  // namespace mk
