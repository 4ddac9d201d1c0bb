// The mascara's five ingredient pours: what each pours, which layers it grows and how, and the
// waits after it. Settle 0.2 s everywhere; the jug stands a little longer after turning back.
#include "making/mascara/Mascara_Making_Script.h"

namespace mk {

const std::vector<MascaraPour>& mascara_pours() {
    static const std::vector<MascaraPour> pours{
        {.item = "Coconut_Oil",
         .particles = "Coconut_Oil_Particle",
         .sound = "Coconut_Oil_Sound",
         .layers = {"Coconut_Oil_in_Bowl"},
         .layer_ease = Ease::Linear,
         .settle = 0.2,
         .after_back = 0.2},
        {.item = "Butter",
         .particles = "Butter_Particle",
         .sound = "Butter_Sound",
         .layers = {"Butter_in_Bowl"},
         .settle = 0.2,
         .after_back = 0.2},
        {.item = "Wax",
         .particles = "Wax_Particle",
         .sound = "Wax_Sound",
         .shrinks = {"Wax1", "Wax2"},  // the two pieces slide off the dish as the layers grow
         .layers = {"Wax1_in_Bowl", "Wax2_in_Bowl", "Wax3_in_Bowl"},
         .layer_ease = Ease::Linear,
         .settle = 0.2,
         .after_back = 0.2},
        {.item = "Water_Jug",
         .particles = "Water_Particle",
         .sound = "Water_Sound",
         .layers = {"Water_in_Bowl"},
         .settle = 0.2,
         .after_back = 0.3},
        {.item = "Charcoal_Bottle",
         .particles = "Charcoal_Particle",
         .sound = "Charcoal_Sound",
         .layers = {"Charcoal_in_Bowl"},
         .layer_ease = Ease::Linear,
         .settle = 0.2,
         .after_back = 0.2},
    };
    return pours;
}

}  // namespace mk
