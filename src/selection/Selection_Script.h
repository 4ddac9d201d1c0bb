#pragma once
#include "platform/behaviour.h"
#include "shell/popups.h"
#include "shell/volumes.h"

namespace mk {

// The hub: five cosmetic buttons on a three-page strip, locks from the unlock keys, the
// settings popup with its toggles and links.
class Selection_Script : public Behaviour, public DimmedPopup {
  public:
    void start() override;
    bool popup_open() const override { return settings_open_; }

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
    bool settings_open_ = false;
};

}  // namespace mk
