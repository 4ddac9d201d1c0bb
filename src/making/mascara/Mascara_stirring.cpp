// The mascara's stir milestones: the melt, the water and the charcoal give way to the black
// mixture while "Bar2" fills in sixths. The mixture keeps one sprite throughout.
#include "making/mascara/Mascara_Making_Script.h"

namespace mk {

template <>
const std::vector<StirTable>& stir_tables<Mascara_Making_Script>() {
    static const auto layers = {"Melt_Mixture", "Water_in_Bowl", "Charcoal_in_Bowl"};
    static const std::vector<StirTable> tables{{
        .tool = "Spoon",
        .tool_sound = "Spoon_Sound",
        .rest_sprite = "M_Spoon1",
        .progress = {.object = "Bar2", .kind = StirProgress::XScale},
        .milestones =
            {
                {.count = 20, .fades = cross_fade(layers, 0.8f, "Mixture1", 0.2f), .progress = 0.16667f},
                {.count = 40, .fades = cross_fade(layers, 0.6f, "Mixture1", 0.4f), .progress = 0.33334f},
                {.count = 60, .fades = cross_fade(layers, 0.4f, "Mixture1", 0.6f), .progress = 0.50001f},
                {.count = 80, .fades = cross_fade(layers, 0.2f, "Mixture1", 0.8f), .progress = 0.66668f},
                {.count = 100, .fades = cross_fade(layers, 0.0f, "Mixture1", 1.0f), .progress = 0.83335f},
                {.count = 120, .progress = 1.0f},
            },
    }};
    return tables;
}

}  // namespace mk
