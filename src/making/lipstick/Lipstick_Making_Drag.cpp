// Which objects the lipstick scene lets the player drag, and where each must be let go.
#include "making/lipstick/Lipstick_Making_Script.h"

namespace mk {

template <>
const DragRules<Lipstick_Making_Script>& drag_rules<Lipstick_Making_Script>() {
    using S = Lipstick_Making_Script;
    using E = Effect;
    static const DropRect kBowl{.x_min = -2.81f, .x_max = 0.6f, .y_min = -2.62f, .y_max = 1.35f};
    static const DragRules<S> rules{
        .name = "Lipstick_Making_Drag",
        .rows =
            {
                {.objects = {"Glycerine"},
                 .on_press = {E::hide_hint(1)},
                 .rect = kBowl,
                 .drop = MK_DROP(S::_glycerine_drag)},
                {.objects = {"Olive_Oil"}, .rect = kBowl, .drop = MK_DROP(S::_olive_oil_drag)},
                // Child 0 is the cap, off while the bottle is held. The bottles are not children
                // of the second background, so they stay in view when it goes.
                {.objects = {S::kBottles.begin(), S::kBottles.end()},
                 .on_press = {E::child_sprite_off(0)},
                 .rect = kBowl,
                 .on_hit = {E::sprite_on("Bg"), E::custom([](Behaviour& drag, SceneObject&) {
                                drag.find_behaviour<S>().second_bg->set_active(false);
                            })},
                 .drop = MK_DROP(S::_color_drag),
                 .on_miss = {E::child_sprite_on(0)}},
                {.objects = {"Bowl"},
                 .on_press = {E::hide_hint(2)},
                 .rect = {.x_min = -1.81f, .x_max = 1.58f, .y_min = -0.53f, .y_max = 1.94f},
                 .drop = MK_DROP(S::_bowl_drag),
                 .on_miss = {E::reshow_hint(2)}},
                {.objects = {"Lipstick"},
                 .on_press = {E::hide_hint(4)},
                 .rect = {.x_min = -2.12f, .x_max = 1.68f, .y_min = -2.06f, .y_max = 1.53f},
                 .drop = MK_DROP(S::_lipstick_drag),
                 .on_miss = {E::reshow_hint(4)}},
            },
        .tools =
            {
                {.object = "Spoon",
                 .clamp = {.x_min = -0.36f, .x_max = 1.45f, .y_min = -0.83f, .y_max = 0.42f},
                 .on_press = {E::sprite("L_Spoon2"), E::play("Spoon_Sound")},
                 .on_release = {E::sprite("L_Spoon1"), E::play("Up_Sound"), E::stop("Spoon_Sound"),
                                E::home()}},
            },
    };
    return rules;
}

}  // namespace mk
