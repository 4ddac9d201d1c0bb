/*
 * Finds the open popups by looking through the behaviours of all the engine's objects for
 * DimmedPopup, so a popup need not register itself.
 */
#include "shell/popups.h"

#include "platform/engine.h"

namespace mk {

namespace {
bool other_popup(Engine& engine, const DimmedPopup* except, bool or_waiting) {
    for (const auto& o : engine.objects())
        for (const auto& b : o->behaviours())
            if (auto* p = dynamic_cast<const DimmedPopup*>(b.get());
                p && p != except && (p->popup_open() || (or_waiting && p->popup_waiting())))
                return true;
    return false;
}
}  // namespace

// Waiting popups do not count here: two prompts due together would otherwise wait for each other
// for good.
bool popup_in_front(Engine& engine, const DimmedPopup* except) {
    return engine.gate().open() || engine.ads().covering() || other_popup(engine, except, false);
}

void dim(Behaviour& self, bool on) {
    self.find("Black_Image").ui_image().enabled = on;
    self.engine().ads().set_dimmed(on);
}

void lift_dimming(Behaviour& self, const DimmedPopup& closing) {
    if (!other_popup(self.engine(), &closing, true)) dim(self, false);
}

}  // namespace mk
