#pragma once
#include "platform/behaviour.h"

namespace mk {

// Leaves a copy of the "DepthMask" where it is told, with a munching sound.
class FinalScene : public Behaviour {
  public:
    void AddMask(float x, float y);
};

}  // namespace mk
