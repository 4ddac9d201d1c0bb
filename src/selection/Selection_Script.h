#pragma once
#include "platform/behaviour.h"
#include "shell/popups.h"
#include "shell/volumes.h"

namespace mk {

// The hub: a button for every cosmetic on a three-page strip, locks from the unlock keys, the
// settings popup with its toggles and links.
class Selection_Script : public Behaviour, public DimmedPopup {
  public:
    static constexpr float kPage1 = 0.0f, kPage2 = -7.8f, kPage3 = -15.44f;  // "Container" local x
    static constexpr const char* kSeenKey = "hub_seen";  // the newest cosmetic the hub has shown unlocked

    void start() override;
    void update() override;
    bool popup_open() const override { return settings_open_; }

    void next();
    void back();
    // A cosmetic's button: its routine is registered under the row's hub message ("eyebrow"
    // for mascara).
    Routine go_to_market(const char* cosmetic);
    Routine home();
    Routine setting_btn();
    void cross_btn();
    void more_btn();
    void rate_btn();
    void privacy_btn();
    void sound_btn();
    void voice_over_btn();
    Routine vanity_btn();  // the mirror: the vanity, shown once a cosmetic has been made
    void music_volume_btn();
    void effects_volume_btn();

  private:
    SceneObject& volume_button(Volume which);
    // A child's feedback (Selection_feedback.cpp): the newly unlocked cosmetic paged to and
    // glowing once, the "not yet" sound of a locked card, the arrows that lead nowhere dimmed.
    void greet_new_cosmetic();
    Routine glow(SceneObject& card, float page);
    void answer_locked_taps();
    void dim_dead_arrows();
    bool settings_open_ = false;
    int refusals_seen_ = 0;
};

}  // namespace mk
