#pragma once
#include "platform/behaviour.h"
#include "shell/volumes.h"

namespace mk {

// The hub: five cosmetic buttons on a three-page strip, locks from the unlock keys, the
// settings popup with its toggles and links.
class Selection_Script : public Behaviour {
  public:
    void start() override;

    void next();
    void back();
    Routine blushon();
    Routine eyeshade();
    Routine lipstick();
    Routine eyebrow();
    Routine nailpolish();
    Routine home();
    Routine setting_btn();
    void cross_btn();
    void more_btn();
    void rate_btn();
    void privacy_btn();
    void sound_btn();
    void voice_over_btn();
    void music_volume_btn();
    void effects_volume_btn();

  private:
    Routine go_to_market(const char* cosmetic);
    SceneObject& volume_button(Volume which);
};

}  // namespace mk
