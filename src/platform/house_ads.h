#pragma once
// House adverts: a bottom banner strip and a full-screen interstitial, both marked "Ad".
// The interstitial closes at once on its large close button and by itself after 5 s; it never
// shows within the first 60 s after launch and at most once every 10 minutes, and never for the
// cosmetic the child is on her way to make. The banner changes its picture every 20 s and dims
// with the game's popups. Tapping an advert opens nothing. Switched off, the banner goes and
// nothing more is shown.
#include <string>
#include <vector>

#include "platform/ads.h"

namespace mk {

class SettingsStore;
class Trace;

class HouseAds : public Ads {
  public:
    static constexpr const char* kOffKey = "house_ads_off";
    static constexpr double kQuietStart = 60.0, kMinGap = 600.0, kShowFor = 5.0;
    static constexpr double kBannerTurn = 20.0;  // seconds each banner picture stays

    HouseAds(SettingsStore& store, Trace& trace);

    void initialise() override;
    void show_interstitial() override;
    void show_banner() override;
    void switch_off() override;
    void update(Ticks now) override;
    bool consume_press(Vec2 world) override;
    bool covering() const override { return interstitial_; }
    void set_upcoming(int promotion) override { upcoming_ = promotion; }
    void set_dimmed(bool dimmed) override { dimmed_ = dimmed; }
    bool banner_dimmed() const { return dimmed_; }
    void set_promotions(std::vector<Promotion> promotions) override;

    bool off() const { return off_; }
    bool banner_visible() const { return banner_; }
    bool interstitial_visible() const { return interstitial_; }
    const std::vector<Promotion>& promotions() const { return promotions_; }
    // Which of the promotions the interstitial shows (the last one shown), or -1 before the first.
    int promotion() const { return promotion_; }
    // Which the next interstitial will show: the next one the child can make after the last one
    // shown, not the one she is going to make now; -1 for none (a player can draw it ahead).
    int next_promotion() const;
    // Which the banner shows at game time `seconds`: it takes turns, kBannerTurn seconds each, among
    // those offered now; -1 when none is.
    int banner_promotion(double seconds) const;
    bool offered(int which) const;
    // Screen layout in world units (the visible world is 5.625 x 10).
    static constexpr float kBannerHeight = 0.9f;
    struct Box {
        float x_min, x_max, y_min, y_max;
        bool contains(Vec2 p) const { return p.x >= x_min && p.x <= x_max && p.y >= y_min && p.y <= y_max; }
    };
    static constexpr Box kCloseButton{1.75f, 2.75f, 3.95f, 4.95f};

  private:
    void report(const char* kind, bool shown);

    SettingsStore& store_;
    Trace& trace_;
    bool off_ = false, banner_ = false, interstitial_ = false, initialised_ = false;
    bool ever_shown_ = false, dimmed_ = false;
    int upcoming_ = -1;
    Ticks now_ = 0, shown_at_ = 0;
    int promotion_ = -1;
    std::vector<Promotion> promotions_;
};

}  // namespace mk
