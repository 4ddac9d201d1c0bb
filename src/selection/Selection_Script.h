#pragma once
#include "platform/behaviour.h"

namespace mk {

// The hub: a button for every cosmetic on a three-page strip, locks from the unlock keys, the
// settings popup with its toggles and links.
class Selection_Script : public Behaviour {
  public:
    void start() override;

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
};

}  // namespace mk
