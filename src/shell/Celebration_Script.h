#pragma once
// After the fifth cosmetic: confetti and a fanfare, the five cosmetics popping onto a shelf one
// by one, a moment to look at them, then the hub.
#include <array>

#include "platform/behaviour.h"

namespace mk {

class Celebration_Script : public Behaviour {
  public:
    static constexpr std::array<const char*, 5> kMade = {"Made_Blushon", "Made_EyeShade", "Made_Lipstick",
                                                         "Made_Mascara", "Made_NailPolish"};
    static constexpr double kLookSeconds = 3.0;  // all five on the shelf before the hub

    void start() override;
    Routine celebrate();
};

}  // namespace mk
