#include "platform/house_ads.h"

#include "platform/settings_store.h"
#include "platform/trace.h"

namespace mk {

HouseAds::HouseAds(SettingsStore& store, Trace& trace) : store_(store), trace_(trace) {
    off_ = store_.get(kOffKey) != 0;
}

void HouseAds::report(const char* kind, bool shown) {
    trace_.event("ad", {{"kind", Trace::str(kind)}, {"shown", Trace::boolean(shown)}});
}

void HouseAds::initialise() {
    initialised_ = true;
    report("initialise", !off_);
}

void HouseAds::show_banner() {
    banner_ = !off_;
    report("banner", banner_);
}

void HouseAds::show_interstitial() {
    bool show = !off_ && !interstitial_ && now_ >= to_ticks(kQuietStart) &&
                (!ever_shown_ || now_ - shown_at_ >= to_ticks(kMinGap));
    if (show) {
        interstitial_ = true;
        ever_shown_ = true;
        shown_at_ = now_;
        promotion_ = (promotion_ + 1) % 5;
    }
    report("interstitial", show);
}

void HouseAds::switch_off() {
    off_ = true;
    banner_ = interstitial_ = false;
    store_.set(kOffKey, 1);
    report("off", false);
}

void HouseAds::update(Ticks now) {
    now_ = now;
    if (interstitial_ && now_ - shown_at_ >= to_ticks(kShowFor)) interstitial_ = false;
}

bool HouseAds::consume_press(Vec2 world) {
    if (!interstitial_) return false;
    if (kCloseButton.contains(world)) interstitial_ = false;
    return true;  // a full-screen advert takes every press; tapping it opens nothing
}

}  // namespace mk
