#pragma once
// After the last cosmetic: confetti and a fanfare, every cosmetic popping onto a shelf one by one
// (each row's celebration_jar, in the table's order), a moment to look at them, then the hub.
#include "platform/behaviour.h"

namespace mk {

class Celebration_Script : public Behaviour {
  public:
    static constexpr double kLookSeconds = 3.0;  // all of them on the shelf before the hub

    void start() override;
    Routine celebrate();
};

}  // namespace mk
