#pragma once
// The stirring tools and stir milestones of all five making scenes, as data.
#include "making/Making_Drag.h"
#include "making/stir_counter.h"

namespace mk {

enum class Cosmetic { Blushon, EyeShade, Lipstick, Mascara, NailPolish };

// "Spoon" of every scene, and the eye shadow's "Stick".
const std::vector<StirringTool>& stirring_tools(Cosmetic scene);

// The stir milestones: every scene's spoon, and the eye shadow's stick (second == true).
const StirTable& stir_table(Cosmetic scene, bool second = false);

}  // namespace mk
