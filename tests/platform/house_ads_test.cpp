// House adverts: when an interstitial may show, how it goes, and switching adverts off.
#include "platform/house_ads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Drives the house adverts through a stepped game. The tests move the game clock to a chosen
// second, ask for an interstitial and read back what is up, since what may show depends on the
// time and on keys in the game's store. Each test gets a fresh fixture, so advert times and unlock
// keys do not carry over from one to the next. Promotions are named by their index in the list
// last given.
class HouseAdsTest : public ::testing::Test {
  protected:
    // The reference form of dynamic_cast throws if the game runs another kind of adverts, so a
    // wrong set-up fails at once.
    HouseAds& ads() { return dynamic_cast<HouseAds&>(g->ads()); }
    // Runs to game time t (whole frames), then asks for an interstitial.
    bool ask_at(double t) {
        // Since t is absolute, only the difference is run; times within a test must rise.
        g.run(t - g->time());
        ads().show_interstitial();
        return ads().interstitial_visible();
    }
    static constexpr Vec2 kClose{(HouseAds::kCloseButton.x_min + HouseAds::kCloseButton.x_max) / 2,
                                 (HouseAds::kCloseButton.y_min + HouseAds::kCloseButton.y_max) / 2};
    TestGame g;
};

TEST_F(HouseAdsTest, NoneInTheFirstMinuteThenAtMostOneEveryTenMinutes) {
    ads().initialise();
    EXPECT_FALSE(ask_at(0));
    EXPECT_FALSE(ask_at(59.9));
    EXPECT_TRUE(ask_at(60));
    // Left alone it would still be up at 61 and the next ask would see it, so it is closed by hand
    // first.
    g.tap(kClose);
    ASSERT_FALSE(ads().interstitial_visible());
    EXPECT_FALSE(ask_at(61));
    EXPECT_FALSE(ask_at(240));
    // The ten minutes count from the advert shown at 60: 659.9 is just short, 660 is enough, and
    // the refused requests in between do not restart the count.
    EXPECT_FALSE(ask_at(60 + 599.9));
    EXPECT_TRUE(ask_at(660));
    EXPECT_TRUE(g.traced("\"ev\":\"ad\",\"kind\":\"interstitial\",\"shown\":true"));
    EXPECT_TRUE(g.traced("\"ev\":\"ad\",\"kind\":\"interstitial\",\"shown\":false"));
}

TEST_F(HouseAdsTest, GoesByItselfAfterFiveSeconds) {
    ASSERT_TRUE(ask_at(60));
    g.run(4.9);
    EXPECT_TRUE(ads().interstitial_visible());
    g.run(0.1);
    EXPECT_FALSE(ads().interstitial_visible());
}

TEST_F(HouseAdsTest, WhileShownItTakesEveryPressAndOnlyTheCloseButtonClosesIt) {
    class Counter : public Behaviour {
      public:
        int presses = 0;
        void on_press() override { ++presses; }
    };
    SceneObject& under = g->spawn("Under");
    under.collider = BoxCollider{};
    under.collider->size = {10, 10};
    auto& counter = static_cast<Counter&>(under.add(std::make_unique<Counter>()));
    ASSERT_TRUE(ask_at(60));

    g.tap({0, 0});
    EXPECT_TRUE(ads().interstitial_visible()) << "tapping the advert itself opens and closes nothing";
    EXPECT_EQ(counter.presses, 0) << "nor reaches the game below";
    EXPECT_TRUE(g->browser().opened().empty());
    g.tap(kClose);
    EXPECT_FALSE(ads().interstitial_visible());
    EXPECT_EQ(counter.presses, 0);
    // The same tap now counts, which proves that the zeros above came from the advert and not from
    // a misplaced collider.
    g.tap({0, 0});
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(HouseAdsTest, SwitchedOffHidesTheBannerShowsNothingAndIsRemembered) {
    ads().show_banner();
    ASSERT_TRUE(ads().banner_visible());
    // Puts an interstitial up, so that switching off has one to take away.
    ask_at(60);
    ads().switch_off();
    EXPECT_FALSE(ads().banner_visible());
    EXPECT_FALSE(ads().interstitial_visible()) << "one on screen goes too";
    EXPECT_FALSE(ask_at(300));
    ads().show_banner();
    EXPECT_FALSE(ads().banner_visible());
    EXPECT_EQ(g.store().get(HouseAds::kOffKey), 1);

    // The next launch reads it back.
    HouseAds next(g.store(), g->trace());
    EXPECT_TRUE(next.off());
    // Goes well past the first minute, so that the early wait cannot be why nothing shows.
    next.update(to_ticks(1000));
    next.show_banner();
    next.show_interstitial();
    EXPECT_FALSE(next.banner_visible());
    EXPECT_FALSE(next.interstitial_visible());
}

TEST_F(HouseAdsTest, PromoteOnlyWhatTheChildCanMakeNow) {
    // Open, unlocked, locked (2 is no unlock), locked (absent), unlocked later.
    ads().set_promotions({{"a", ""}, {"b", "k1"}, {"c", "k2"}, {"d", "k3"}, {"e", "k4"}});
    g.store().set("k1", 1);
    g.store().set("k2", 2);
    auto banner_shows = [&] {
        std::set<int> seen;
        // At twenty seconds a picture, 200 seconds make ten turns, enough for each offered index
        // to come up.
        for (double t = 0; t < 200; t += 1) seen.insert(ads().banner_promotion(t));
        return seen;
    };
    EXPECT_EQ(banner_shows(), (std::set<int>{0, 1}));
    std::vector<int> interstitials;
    // Asks at 60, 660, 1260 and 1860, each just far enough from the last to be allowed.
    for (double t = 60; t < 60 + 4 * 600; t += 600) {
        ASSERT_TRUE(ask_at(t));
        interstitials.push_back(ads().promotion());
    }
    EXPECT_EQ(interstitials, (std::vector<int>{1, 0, 1, 0}));

    g.store().set("k4", 1);  // made the one before it: offered from now on
    EXPECT_EQ(banner_shows(), (std::set<int>{0, 1, 4}));
}

TEST_F(HouseAdsTest, AsManyPromotionsAsItIsGivenAndNoneWhenNothingIsOffered) {
    std::vector<Promotion> seven;
    for (int i = 0; i < 7; ++i) seven.push_back({"p" + std::to_string(i), ""});
    ads().set_promotions(seven);
    std::set<int> seen;
    for (double t = 0; t < 7 * HouseAds::kBannerTurn; t += 1) seen.insert(ads().banner_promotion(t));
    EXPECT_EQ(seen.size(), 7u);

    ads().set_promotions({{"locked", "never"}});
    EXPECT_EQ(ads().banner_promotion(0), -1);
    ASSERT_TRUE(ask_at(60)) << "the advert for the game itself still shows";
    EXPECT_EQ(ads().promotion(), -1);
}

TEST_F(HouseAdsTest, NeverTheCosmeticOnTheWayAndNothingWhenItIsTheOnlyOne) {
    ads().set_promotions({{"a", ""}, {"b", "k1"}, {"c", "k2"}, {"d", "k3"}, {"e", "k4"}});
    ads().set_upcoming(0);
    // Only "a" is open and it is the upcoming one, so nothing is left to show. The refusal does
    // not use up the ten minutes: the request at 61 succeeds.
    EXPECT_FALSE(ask_at(60)) << "advertised the blush-on to a child going to make it";
    g.store().set("k1", 1);
    ads().set_upcoming(1);
    ASSERT_TRUE(ask_at(61));
    EXPECT_EQ(ads().promotion(), 0);
    ads().set_upcoming(0);
    ASSERT_TRUE(ask_at(61 + 600));
    EXPECT_EQ(ads().promotion(), 1);
}

TEST_F(HouseAdsTest, TheBannerKeepsItsPictureTwentySecondsAndDimsWithThePopups) {
    ads().set_promotions({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}});
    // Each sample must match the start of its own turn: 47.5 is compared with 40.
    for (double t = 0; t < 100; t += 0.5)
        EXPECT_EQ(ads().banner_promotion(t), ads().banner_promotion(std::floor(t / 20) * 20)) << t;
    EXPECT_NE(ads().banner_promotion(19.9), ads().banner_promotion(20));
    EXPECT_FALSE(ads().banner_dimmed());
    g->load_scene_now("Selection");
    g.frame();
    g.tap_message("setting_btn");
    g.run(0.7);
    EXPECT_TRUE(ads().banner_dimmed());
    g.tap_message("cross_btn");
    EXPECT_FALSE(ads().banner_dimmed());
}

}  // namespace
}  // namespace mk
