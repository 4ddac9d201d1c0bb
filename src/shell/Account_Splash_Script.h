#pragma once
#include "platform/behaviour.h"

namespace mk {

// The first scene: the title jingle and the bouncing title, then the splash.
class Account_Splash_Script : public Behaviour {
  public:
    void start() override;
    Routine intro();
};

}  // namespace mk
