// The nail polish's stir milestones: the three layers give way to the mixture first, then the
// mixture passes through the chosen colour's stages, while "Bar2" fills in ninths.
#include "making/nailpolish/NailPolish_Making_Script.h"

namespace mk {

template <>
const std::vector<StirTable>& stir_tables<NailPolish_Making_Script>() {
    static const auto layers = {"Color_in_Bowl", "Alcohol_in_Bowl", "Base_in_Bowl"};
    static const std::vector<StirTable> tables{{
        .tool = "Spoon",
        .tool_sound = "Spoon_Sound",
        .rest_sprite = "N_Spoon1",
        .mixture = "Mixture1",
        .sprite_root = "NailPolish/NailPolish_Mixture/",
        .progress = {.object = "Bar2", .kind = StirProgress::XScale},
        .milestones =
            {
                {.count = 20, .fades = cross_fade(layers, 0.8f, "Mixture1", 0.2f), .progress = 0.1111f},
                {.count = 40, .fades = cross_fade(layers, 0.6f, "Mixture1", 0.4f), .progress = 0.2222f},
                {.count = 60, .fades = cross_fade(layers, 0.4f, "Mixture1", 0.6f), .progress = 0.3333f},
                {.count = 80, .fades = cross_fade(layers, 0.2f, "Mixture1", 0.8f), .progress = 0.4444f},
                {.count = 100, .fades = cross_fade(layers, 0.0f, "Mixture1", 1.0f), .progress = 0.5555f},
                {.count = 120, .sprite_suffix = "_Mixture2", .progress = 0.6666f},
                {.count = 140, .sprite_suffix = "_Mixture3", .progress = 0.7777f},
                {.count = 160, .sprite_suffix = "_Mixture4", .progress = 0.8888f},
                {.count = 180, .progress = 1.0f},
            },
    }};
    return tables;
}

}  // namespace mk
