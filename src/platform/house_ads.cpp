#include "platform/house_ads.h"

#include <cmath>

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
    // When the one she is going to make now is all there is to show, none is shown. With nothing
    // offered at all the advert is for the game itself (no promotion).
    int next = next_promotion();
    bool any = false;
    for (int which = 0; which < static_cast<int>(promotions_.size()); ++which) any = any || offered(which);
    show = show && (next >= 0 || !any);
    if (show) {
        interstitial_ = true;
        ever_shown_ = true;
        shown_at_ = now_;
        promotion_ = next;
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

void HouseAds::set_promotions(std::vector<Promotion> promotions) { promotions_ = std::move(promotions); }

int HouseAds::next_promotion() const {
    // The next one the child can make, after the last one shown, but not the one she is going to
    // make now.
    const int count = static_cast<int>(promotions_.size());
    const int last = promotion_ < 0 ? 0 : promotion_;
    for (int step = 1; step <= count; ++step) {
        int which = (last + step) % count;
        if (offered(which) && which != upcoming_) return which;
    }
    return -1;
}

bool HouseAds::offered(int which) const {
    if (which < 0 || which >= static_cast<int>(promotions_.size())) return false;
    const std::string& key = promotions_[static_cast<std::size_t>(which)].unlock_key;
    return key.empty() || store_.get(key) == 1;
}

int HouseAds::banner_promotion(double seconds) const {
    std::vector<int> now;
    for (int i = 0; i < static_cast<int>(promotions_.size()); ++i)
        if (offered(i)) now.push_back(i);
    if (now.empty()) return -1;
    auto turn = static_cast<std::size_t>(std::floor(std::max(seconds, 0.0) / kBannerTurn));
    return now[turn % now.size()];
}

bool HouseAds::consume_press(Vec2 world) {
    if (!interstitial_) return false;
    if (kCloseButton.contains(world)) interstitial_ = false;
    return true;  // a full-screen advert takes every press; tapping it opens nothing
}

}  // namespace mk
