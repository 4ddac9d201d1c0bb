// The blush-on's stir milestones: four layers give way to the mixture, whose sprite passes
// through the chosen colour's stages, while the mask uncovers the bar.
#include "making/blushon/Blushon_Making_Script.h"

namespace mk {

// Each 20 strokes up to 100 move 0.2 of opacity from the layers to the mixture: at 60 they stand
// at 0.4 and 0.6. The bar gains 0.034 a stroke, so 60 gives 2.04 and 120 gives 4.08; the last
// milestone moves only the bar.
template <>
const std::vector<StirTable>& stir_tables<Blushon_Making_Script>() {
    // The raw wax and glycerine are absent because oven_btn has already faded them into
    // "Melt_Wax".
    static const auto layers = {"Melt_Wax", "Olive_Oil_in_Bowl", "Coconut_Oil_in_Bowl", "Color_in_Bowl"};
    // The script's update() reads entry 0, so this table must stay first.
    static const std::vector<StirTable> tables{{
        .tool = "Spoon",
        .tool_sound = "Spoon_Sound",
        .rest_sprite = "Spoon1",
        .mixture = "Mixture",
        .sprite_root = "Blushon/Blushon_Mixture/",
        .progress = {.object = "DepthMask", .kind = StirProgress::LocalX},
        .milestones =
            {
                {.count = 20, .fades = cross_fade(layers, 0.8f, "Mixture", 0.2f), .progress = 0.68f},
                {.count = 40,
                 .fades = cross_fade(layers, 0.6f, "Mixture", 0.4f),
                 .sprite_suffix = "_Mixture2",
                 .progress = 1.36f},
                {.count = 60,
                 .fades = cross_fade(layers, 0.4f, "Mixture", 0.6f),
                 .sprite_suffix = "_Mixture3",
                 .progress = 2.04f},
                {.count = 80, .fades = cross_fade(layers, 0.2f, "Mixture", 0.8f), .progress = 2.72f},
                {.count = 100,
                 .fades = cross_fade(layers, 0.0f, "Mixture", 1.0f),
                 .sprite_suffix = "_Mixture4",
                 .progress = 3.4f},
                {.count = 120, .progress = 4.08f},
            },
    }};
    return tables;
}

}  // namespace mk
