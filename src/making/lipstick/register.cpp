/*
 * Registers the lipstick script by name, with the fields a scene sets, the messages its buttons
 * send, and the list of objects and assets the recipe relies on.
 */
#include "making/lipstick/Lipstick_Making_Script.h"
#include "making/register_script.h"

namespace mk {

void register_lipstick(BehaviourRegistry& registry) {
    using S = Lipstick_Making_Script;
    // In the patterns {c} marks the place of the colour word: with "Red", the last sprite is
    // Lipstick/Lipstick_Final/Red_Lipstick, the path oven_btn() builds. Change a path in the
    // script and here together. The hint count is 7 because the steps show hints 1 to 7.
    register_making_script<S>(
        registry, "Lipstick_Making_Script",
        [](TypeBuilder<S>& t) {
            // The script hands "oven_door_btn2" and "oven_door_btn3" to enable_button() as
            // strings, so renaming one here without the other breaks the chain at the oven door.
            t.field("obj", &S::obj)
                .field("threshold", &S::threshold)
                .field("second_bg", &S::second_bg)
                .message("oven_door_btn", &S::oven_door_btn)
                .message("oven_door_btn2", &S::oven_door_btn2)
                .message("oven_btn", &S::oven_btn)
                .message("oven_door_btn3", &S::oven_door_btn3)
                .message("next", &S::next)
                .message("home", &S::home)
                .message("try_on", &S::try_on);
        },
        MakingNeeds{
            .hints = 7,
            .pours = {"Glycerine", "Olive_Oil"},
            .colors = colors_of(S::kBottles),
            .color_sprites = {"Lipstick/Lipstick_Color_in_Bowl/{c}_Color",
                              "Lipstick/Lipstick_Mixture/{c}_Mixture/{c}_Mixture1",
                              "Lipstick/Lipstick_Mixture/{c}_Mixture/{c}_Mixture4",
                              "Lipstick/Lipstick_Final/{c}_Lipstick"},
            .color_materials = {"Lipstick/Lipstick_Material/{c}_Material"},
            .objects = {"Bowl", "Bg", "Color_in_Bowl", "Mixture1", "Lipstick", "Lipstick_Upper",
                        "Lipstick_Color", "Lipstick_Final", "Oven", "Oven_Door", "Oven_Button", "Oven_Light",
                        "Bar1", "Bar2"},
            .sounds = {"Add_Ingredients", "Bottle_Sound", "Bowl_Sound", "Oven_Open_Sound", "Oven_Close_Sound",
                       "Oven_Sound", "End_Sound"},
            .particles = {"Bowl_Particle"},
            .sprites = {"Green_Light", "Red_Light"},
        });
}

}  // namespace mk
