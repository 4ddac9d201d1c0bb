// Which objects the eye-shadow scene lets the player drag, and where each must be let go.
#include "making/eyeshade/EyeShade_Making_Script.h"

namespace mk {

// The table is a function-local static: it is built on the first call, and later calls return the
// same one.
template <>
const DragRules<EyeShade_Making_Script>& drag_rules<EyeShade_Making_Script>() {
    using S = EyeShade_Making_Script;
    using E = Effect;
    // Shared by the powder and the bottles, which are dropped while the bowl stands at (-0.98,
    // -1.11). With the strict test, x = 1.14 misses and x = 1.13 can hit.
    static const DropRect kBowl{.x_min = -2.34f, .x_max = 1.14f, .y_min = -2.48f, .y_max = 1.31f};
    // A bottle's press hides the sprite of its child 2, and only a miss shows it again. The bowl's
    // own rectangle surrounds the jar at (0, -1.42). Each tool's clamp contains the point the
    // script brings that tool to, such as (0.65, -0.02) for the spoon, so keep the two in step.
    static const DragRules<S> rules{
        .name = "EyeShade_Making_Drag",
        .rows =
            {
                {.objects = {"Powder"},
                 .on_press = {E::hide_hint(1), E::sprite("Powder_Open")},
                 .rect = kBowl,
                 .drop = MK_DROP(S::_powder_drag)},
                {.objects = {S::kBottles.begin(), S::kBottles.end()},
                 .on_press = {E::child_sprite_off(2)},
                 .rect = kBowl,
                 .on_hit = {E::move_to("Table_Bar", {0, 6.65f}, 0.3)},
                 .drop = MK_DROP(S::_color_drag_work),
                 .on_miss = {E::child_sprite_on(2)}},
                {.objects = {"Bowl"},
                 .on_press = {E::hide_hint(2)},
                 .rect = {.x_min = -2.03f, .x_max = 2.16f, .y_min = -2.78f, .y_max = 1.11f},
                 .drop = MK_DROP(S::_bowl_drag)},
            },
        // Both tools stay where they are let go.
        .tools =
            {
                {.object = "Spoon",
                 .clamp = {.x_min = -0.4f, .x_max = 1.73f, .y_min = -0.51f, .y_max = 0.29f},
                 .on_press = {E::sprite("New_Spoon2"), E::play("Spoon_Sound")},
                 .on_release = {E::play("Up_Sound"), E::sprite("New_Spoon1"), E::stop("Spoon_Sound")}},
                {.object = "Stick",
                 .clamp = {.x_min = -0.01f, .x_max = 1.52f, .y_min = -0.34f, .y_max = 0.48f},
                 .on_press = {E::play("Stick_Sound")},
                 .on_release = {E::play("Up_Sound"), E::stop("Stick_Sound")}},
            },
    };
    return rules;
}

}  // namespace mk
