// Which objects the mascara scene lets the player drag, and where each must be let go. The bowl
// has two exclusive rows: into the oven first, over the tube once `bowl_count` is 1.
#include "making/mascara/Mascara_Making_Script.h"

namespace mk {

template <>
const DragRules<Mascara_Making_Script>& drag_rules<Mascara_Making_Script>() {
    using S = Mascara_Making_Script;
    using E = Effect;
    static const DropRect kBowl{.x_min = -2.43f, .x_max = 0.88f, .y_min = -2.62f, .y_max = 1.31f};
    static const DragRules<S> rules{
        .name = "Mascara_Making_Drag",
        .rows =
            {
                {.objects = {"Coconut_Oil"},
                 .on_press = {E::sprite("Coconut_Oil_Open"), E::hide_hint(1)},
                 .rect = kBowl,
                 .drop = MK_DROP(S::_coconut_oil_drag)},
                {.objects = {"Butter"},
                 .on_press = {E::sprite("Butter_Open")},
                 .rect = kBowl,
                 .drop = MK_DROP(S::_butter_drag)},
                {.objects = {"Wax"}, .rect = kBowl, .drop = MK_DROP(S::_wax_drag)},
                {.objects = {"Bowl"},
                 .when = [](const S& s) { return s.bowl_count == 0; },
                 .on_press = {E::hide_hint(3)},
                 .rect = {.x_min = -2.4f, .x_max = 2.68f, .y_min = -2.65f, .y_max = 1.79f},
                 .drop = MK_DROP(S::_bowl_drag)},
                {.objects = {"Bowl"},
                 .when = [](const S& s) { return s.bowl_count == 1; },
                 .on_press = {E::hide_hint(7)},
                 .rect = {.x_min = -2.1f, .x_max = 1.85f, .y_min = -1.48f, .y_max = 1.18f},
                 .drop = MK_DROP(S::_bowl_drag2)},
                {.objects = {"Water_Jug"}, .rect = kBowl, .drop = MK_DROP(S::_water_jug_drag)},
                // The lid comes off for good: a miss does not put it back.
                {.objects = {"Charcoal_Bottle"},
                 .on_press = {E::child_off(0)},
                 .rect = kBowl,
                 .drop = MK_DROP(S::_charcoal_drag)},
            },
        .tools =
            {
                {.object = "Spoon",
                 .clamp = {.x_min = -0.22f, .x_max = 1.66f, .y_min = -0.81f, .y_max = 0.11f},
                 .on_press = {E::sprite("M_Spoon2"), E::play("Spoon_Sound")},
                 .on_release = {E::sprite("M_Spoon1"), E::stop("Spoon_Sound")}},  // stays where let go
            },
    };
    return rules;
}

}  // namespace mk
