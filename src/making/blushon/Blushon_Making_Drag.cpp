// Which objects the blush-on scene lets the player drag, and where each must be let go.
#include "making/blushon/Blushon_Making_Script.h"
#include "making/stirring.h"

namespace mk {

template <>
const DragRules<Blushon_Making_Script>& drag_rules<Blushon_Making_Script>() {
    using S = Blushon_Making_Script;
    using E = Effect;
    static const DropRect kBowl{-2.79f, 1.0f, -1.58f, 2.21f};
    static const DragRules<S> rules{
        "Blushon_Making_Drag",
        {
            // object, condition, on press, drop rectangle, on hit, handler, on miss
            {{"Wax"}, {}, {E::hide_hint(1), E::sprite("wax_open")}, kBowl, {}, "_wax_drag", &S::_wax_drag, nullptr, {}},
            {{"Glycerine"}, {}, {}, kBowl, {}, "_glycerine_drag", &S::_glycerine_drag, nullptr, {}},
            {{"Bowl"}, [](const S& s) { return s.bowl_turn == 0; }, {E::hide_hint(3)}, {-1.95f, 1.72f, -1.86f, 1.98f},
             {}, "_bowl_drag", &S::_bowl_drag, nullptr, {}},
            {{"Bowl"}, [](const S& s) { return s.bowl_turn == 1; }, {E::hide_hint(8)}, {-2.02f, 2.12f, -2.56f, 0.63f},
             {}, "_bowl_drag2", &S::_bowl_drag2, nullptr, {}},
            {{"Olive_Oil"}, {}, {E::sprite("Olive_open")}, kBowl, {}, "_olive_oil_drag", &S::_olive_oil_drag, nullptr,
             {}},
            {{"Coconut_Oil"}, {}, {}, kBowl, {}, "_coconut_oil_drag", &S::_coconut_oil_drag, nullptr, {}},
            {{"Yellow_Bottle", "Pink_Bottle", "Red_Bottle", "Blue_Bottle", "Green_Bottle", "Purple_Bottle"},
             {},
             {E::child_off(2)},
             kBowl,
             {E::move_to("Table", {0.01f, 7.71f}, 0.3)},
             "_color_drag",
             nullptr,
             &S::_color_drag,
             {E::child_on(2)}},
        },
        stirring_tools(Cosmetic::Blushon),
    };
    return rules;
}

}  // namespace mk
