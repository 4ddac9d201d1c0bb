#pragma once
#include "platform/behaviour.h"

namespace mk {

// The scene router on "Loading": plays the loading bar, asks for an interstitial advert and
// loads the scene that the game state's `scene_name` names.
class Loading_Script : public Behaviour {
  public:
    void start() override;
    Routine route();
};

}  // namespace mk
