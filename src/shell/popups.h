#pragma once
// Popups that dim their scene with the UI image "Black_Image" (the settings, the two prompts).
// One never slides in over another, nor over the parental gate or a full-screen advert, and the
// dimming stays as long as any of them is open.
#include "platform/behaviour.h"

namespace mk {

class DimmedPopup {
  public:
    virtual ~DimmedPopup() = default;
    virtual bool popup_open() const = 0;  // from the tap that opens it until it is closed
    // Due, and waiting only for another to close: the dimming stays on for it in between.
    virtual bool popup_waiting() const { return false; }
};

// Whether anything stands in front of the scene: a dimmed popup other than `except`, the
// parental gate, a full-screen advert.
bool popup_in_front(Engine& engine, const DimmedPopup* except = nullptr);

// Dims the scene (and the advert banner) behind a popup, or lifts it.
void dim(Behaviour& self, bool on);

// A popup closing: the dimming goes, unless another dimmed popup is still open or about to open.
void lift_dimming(Behaviour& self, const DimmedPopup& closing);

}  // namespace mk
