// Which objects the blush-on scene lets the player drag, and where each must be let go.
#include "making/blushon/Blushon_Making_Script.h"

namespace mk {

// Making_Drag searches these rows on press, on release and for the hints, and the first row whose
// name and condition both match wins. "Bowl" stands in two rows, so their conditions must never
// hold together: bowl_turn 0 leads to _bowl_drag, 1 to _bowl_drag2. The spoon has a tool entry and
// no row, so it is clamped while dragged and never reaches a drop handler.
template <>
const DragRules<Blushon_Making_Script>& drag_rules<Blushon_Making_Script>() {
    using S = Blushon_Making_Script;
    using E = Effect;
    // The object's own position is tested, not the finger's: a bottle let go at (0, 0) is a hit,
    // one at (1.5, 0) is a miss and goes home.
    static const DropRect kBowl{.x_min = -2.79f, .x_max = 1.0f, .y_min = -1.58f, .y_max = 2.21f};
    // Static because rule() and drop_rect() hand out pointers into the rows. The conditions
    // receive the script as an argument, so no scene's state is kept here.
    static const DragRules<S> rules{
        .name = "Blushon_Making_Drag",
        .rows =
            {
                {.objects = {"Wax"},
                 .on_press = {E::hide_hint(1), E::sprite("wax_open")},
                 .rect = kBowl,
                 .drop = MK_DROP(S::_wax_drag)},
                {.objects = {"Glycerine"}, .rect = kBowl, .drop = MK_DROP(S::_glycerine_drag)},
                {.objects = {"Bowl"},
                 .when = [](const S& s) { return s.bowl_turn == 0; },
                 .on_press = {E::hide_hint(3)},
                 .rect = {.x_min = -1.95f, .x_max = 1.72f, .y_min = -1.86f, .y_max = 1.98f},
                 .drop = MK_DROP(S::_bowl_drag)},
                {.objects = {"Bowl"},
                 .when = [](const S& s) { return s.bowl_turn == 1; },
                 .on_press = {E::hide_hint(8)},
                 .rect = {.x_min = -2.02f, .x_max = 2.12f, .y_min = -2.56f, .y_max = 0.63f},
                 .drop = MK_DROP(S::_bowl_drag2)},
                {.objects = {"Olive_Oil"},
                 .on_press = {E::sprite("Olive_open")},
                 .rect = kBowl,
                 .drop = MK_DROP(S::_olive_oil_drag)},
                {.objects = {"Coconut_Oil"}, .rect = kBowl, .drop = MK_DROP(S::_coconut_oil_drag)},
                {.objects = {S::kBottles.begin(), S::kBottles.end()},
                 .on_press = {E::child_off(2)},
                 .rect = kBowl,
                 .on_hit = {E::move_to("Table", {0.01f, 7.71f}, 0.3)},
                 .drop = MK_DROP(S::_color_drag),
                 .on_miss = {E::child_on(2)}},
            },
        .tools =
            {
                {.object = "Spoon",
                 .clamp = {.x_min = -0.41f, .x_max = 2.12f, .y_min = -0.46f, .y_max = 0.37f},
                 .on_press = {E::sprite("Spoon2"), E::play("Spoon_Sound")},
                 .on_release = {E::sprite("Spoon1"), E::home(), E::stop("Spoon_Sound"), E::play("Up_Sound")}},
            },
    };
    return rules;
}

}  // namespace mk
