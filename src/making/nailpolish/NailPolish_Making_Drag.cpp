// Which objects the nail-polish scene lets the player drag, and where each must be let go.
#include "making/nailpolish/NailPolish_Making_Script.h"

namespace mk {

template <>
const DragRules<NailPolish_Making_Script>& drag_rules<NailPolish_Making_Script>() {
    using S = NailPolish_Making_Script;
    using E = Effect;
    // Shared by the jars, the alcohol and the base. They come to rest at x 1.97, 2.05 and 2.01,
    // all to the right of x_max 0.6, so each has to be carried left to the bowl.
    static const DropRect kBowl{.x_min = -2.81f, .x_max = 0.6f, .y_min = -2.62f, .y_max = 1.35f};
    // Built on the first call and kept for the whole run. A jar's child 2 is hidden on press and
    // comes back only on a miss; after a hit it stays hidden while the colour table slides up. The
    // bowl's own rectangle ends at y 2.31, below the 3.39 where the bowl waits, so it must be
    // brought down over the bottle.
    static const DragRules<S> rules{
        .name = "NailPolish_Making_Drag",
        .rows =
            {
                {.objects = {S::kJars.begin(), S::kJars.end()},
                 .on_press = {E::child_sprite_off(2)},
                 .rect = kBowl,
                 .on_hit = {E::move_to("Color_Table", {0, 6.22f}, 0.3, Ease::Linear)},
                 .drop = MK_DROP(S::_color_drag),
                 .on_miss = {E::child_sprite_on(2)}},
                {.objects = {"Alcohol"}, .rect = kBowl, .drop = MK_DROP(S::_alcohol_drag)},
                {.objects = {"Base"}, .rect = kBowl, .drop = MK_DROP(S::_base_drag)},
                // Over the nail-polish bottle; the bowl's hint pointer comes back after a miss.
                {.objects = {"Bowl"},
                 .on_press = {E::hide_hint(1)},
                 .rect = {.x_min = -2.24f, .x_max = 1.08f, .y_min = 0.1f, .y_max = 2.31f},
                 .drop = MK_DROP(S::_bowl_drag),
                 .on_miss = {E::reshow_hint(1)}},
            },
        .tools =
            {
                {.object = "Spoon",
                 .clamp = {.x_min = -0.651f, .x_max = 1.654f, .y_min = -0.599f, .y_max = 0.344f},
                 .on_press = {E::sprite("N_Spoon2")},
                 .on_release = {E::sprite("N_Spoon1"), E::play("Up_Sound"), E::home()}},
            },
    };
    return rules;
}

}  // namespace mk
