/*
 * Makes the blush-on script known to the registry, with the fields a scene can set, the messages
 * that start its step routines, and the objects and assets the recipe uses. Drop handlers are not
 * listed, since the drag rules call them by member pointer.
 */
#include "making/blushon/Blushon_Making_Script.h"
#include "making/register_script.h"

namespace mk {

void register_blushon(BehaviourRegistry& registry) {
    using S = Blushon_Making_Script;
    // The names and paths below repeat strings used in the script, with {c} where it puts
    // color_select, so a change there must be made here too. The 8 hints are numbers 1 to 8.
    register_making_script<S>(
        registry, "Blushon_Making_Script",
        [](TypeBuilder<S>& t) {
            // Message names must match the strings given to enable_button, such as
            // "oven_door_btn2".
            t.field("obj", &S::obj)
                .field("threshold", &S::threshold)
                .message("oven_door_btn", &S::oven_door_btn)
                .message("oven_door_btn2", &S::oven_door_btn2)
                .message("oven_door_btn3", &S::oven_door_btn3)
                .message("oven_btn", &S::oven_btn)
                .message("kit_close_btn", &S::kit_close_btn)
                .message("next", &S::next)
                .message("home", &S::home)
                .message("try_on", &S::try_on);
        },
        MakingNeeds{
            .hints = 8,
            .pours = {"Wax", "Glycerine", "Olive_Oil", "Coconut_Oil"},
            .colors = colors_of(S::kBottles),
            .color_sprites = {"Blushon/Blushon_Color_in_Bowl/{c}_Color",
                              "Blushon/Blushon_Mixture/{c}_Mixture/{c}_Mixture1",
                              "Blushon/Blushon_Final/{c}_Final"},
            .color_materials = {"Blushon/Blushon_Material/{c}_Material"},
            .objects = {"Bowl", "Oven", "Oven_Door", "Oven_Button", "Oven_Light", "Table", "Kit",
                        "Kit_Mixture", "Close", "Open", "Bar1", "DepthMask", "Mixture", "Melt_Wax",
                        "Color_in_Bowl"},
            .sounds = {"Add_Ingredients", "Mix_Sound", "Bottle_Sound", "Bowl_Sound", "Oven_Sound",
                       "End_Sound", "Oven_Open_Sound", "Oven_Close_Sound", "Flavor_Sound"},
            .particles = {"Bowl_Particle"},
            .sprites = {"Green_Light", "Red_Light"},
        });
}

}  // namespace mk
