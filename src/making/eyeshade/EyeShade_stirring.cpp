// The eye shadow's two stirrings, both shown on "Bar2": the spoon marbles the powder and the
// colour into the mixture; the stick turns the poured mixture in the jar into the finished shadow.
#include "making/eyeshade/EyeShade_Making_Script.h"

namespace mk {

// Entry 0 is the spoon and entry 1 the stick; keep that order, because tables are picked by index,
// as the lipstick's update() does with [0]. Fade values are levels to reach, not steps: Mixture1
// goes 0.4, 0.8, 1.0 by count 60, then gives way to Mixture2, with 0.8 and 0.2 at 80 and 0.0 and
// 1.0 at 140. Progress is the count over the last count: 60 of 160 gives 0.375, and 20 of 120
// gives 0.1667. The last milestone of both tables has no fades and just fills the bar.
template <>
const std::vector<StirTable>& stir_tables<EyeShade_Making_Script>() {
    // Copied into both tables, so the two stirrings drive the x scale of one object. The spoon's
    // table ends at 1.0 and the stick's begins at 0.1667, which is why the two must not run at the
    // same time.
    static const StirProgress kBar{.object = "Bar2", .kind = StirProgress::XScale};
    static const std::vector<StirTable> tables{
        {
            .tool = "Spoon",
            .tool_sound = "Spoon_Sound",
            .rest_sprite = "New_Spoon1",
            .progress = kBar,
            .milestones =
                {
                    {.count = 20,
                     .fades = {{"Powder_in_Bowl", 0.8f}, {"Color_in_Bowl", 0.8f}, {"Mixture1", 0.4f}},
                     .progress = 0.125f},
                    {.count = 40,
                     .fades = {{"Powder_in_Bowl", 0.6f}, {"Color_in_Bowl", 0.6f}, {"Mixture1", 0.8f}},
                     .progress = 0.25f},
                    {.count = 60,
                     .fades = {{"Powder_in_Bowl", 0.2f}, {"Color_in_Bowl", 0.2f}, {"Mixture1", 1.0f}},
                     .progress = 0.375f},
                    {.count = 80,
                     .fades = {{"Powder_in_Bowl", 0.0f},
                               {"Color_in_Bowl", 0.0f},
                               {"Mixture1", 0.8f},
                               {"Mixture2", 0.2f}},
                     .progress = 0.5f},
                    {.count = 100, .fades = {{"Mixture1", 0.6f}, {"Mixture2", 0.4f}}, .progress = 0.625f},
                    {.count = 120, .fades = {{"Mixture1", 0.4f}, {"Mixture2", 0.6f}}, .progress = 0.75f},
                    {.count = 140, .fades = {{"Mixture1", 0.0f}, {"Mixture2", 1.0f}}, .progress = 0.875f},
                    {.count = 160, .progress = 1.0f},
                },
        },
        {
            .tool = "Stick",
            .tool_sound = "Stick_Sound",
            .progress = kBar,
            .milestones =
                {
                    {.count = 20,
                     .fades = cross_fade({"Color_in_Jar"}, 0.8f, "Final_Mixture", 0.2f),
                     .progress = 0.1667f},
                    {.count = 40,
                     .fades = cross_fade({"Color_in_Jar"}, 0.6f, "Final_Mixture", 0.4f),
                     .progress = 0.3334f},
                    {.count = 60,
                     .fades = cross_fade({"Color_in_Jar"}, 0.4f, "Final_Mixture", 0.6f),
                     .progress = 0.5001f},
                    {.count = 80,
                     .fades = cross_fade({"Color_in_Jar"}, 0.2f, "Final_Mixture", 0.8f),
                     .progress = 0.6668f},
                    {.count = 100,
                     .fades = cross_fade({"Color_in_Jar"}, 0.0f, "Final_Mixture", 1.0f),
                     .progress = 0.8335f},
                    {.count = 120, .progress = 1.0f},
                },
        },
    };
    // The tables are static, built on the first call, so the returned reference stays valid after
    // the function ends.
    return tables;
}

}  // namespace mk
