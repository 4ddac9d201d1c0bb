// The rate and remove-ads prompts, on the hub that carries both.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "platform/house_ads.h"

namespace mk {
namespace {

using test::TestGame;

class Prompts : public ::testing::Test {
  protected:
    void open() {
        game->load_scene_now("Selection");
        game.frame();
    }
    bool shown(const char* popup) { return game->get(popup).local_position().y < 100; }
    TestGame game;
};

TEST_F(Prompts, BothShowWithinTheirWindowOverTheOneDimmingLayer) {
    open();
    game.run(39.9);
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
    EXPECT_FALSE(game.traced("\"obj\":\"PopUp_Sound\""));
    game.run(40.5);
    EXPECT_TRUE(shown("RateUs_PopUp"));
    EXPECT_TRUE(shown("Remove_PopUp"));
    EXPECT_TRUE(game->get("Black_Image").ui_image().enabled);
    EXPECT_EQ(game.count_traced("\"obj\":\"PopUp_Sound\",\"action\":\"play\""), 2);
    Vec3 p = game->get("RateUs_PopUp").local_position();
    EXPECT_FLOAT_EQ(p.x, -2.25f);
    EXPECT_FLOAT_EQ(p.y, 2.799995f);

    // The dimming stays while the other is still up, and goes with the last one.
    game.tap_message("no");
    game.run(0.7);
    EXPECT_FALSE(shown("Remove_PopUp"));
    EXPECT_TRUE(shown("RateUs_PopUp"));
    EXPECT_TRUE(game->get("Black_Image").ui_image().enabled);
    game.tap_message("later");
    game.run(0.7);
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
}

TEST_F(Prompts, TheMainMenuCarriesThemToo) {
    game->load_scene_now("MainMenu");
    game.run(81);
    EXPECT_TRUE(shown("RateUs_PopUp"));
    EXPECT_TRUE(shown("Remove_PopUp"));
    game.tap_message("yes");
    game.run(0.7);
    EXPECT_FALSE(shown("Remove_PopUp"));
    EXPECT_EQ(game.store().get("lumeq_noads"), 1);
}

TEST_F(Prompts, AnyValueButZeroKeepsThemAway) {
    game.store().set("rate", 2);
    game.store().set("lumeq_noads", -1);
    open();
    game.run(81);
    EXPECT_FALSE(shown("RateUs_PopUp"));
    EXPECT_FALSE(shown("Remove_PopUp"));
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
}

TEST_F(Prompts, RateKeepsThePopupUpAndRemembers) {
    open();
    game.run(81);
    game.tap_message("rateus");
    EXPECT_EQ(game.store().get("rate"), 0);  // nothing until a grown-up passes the gate
    EXPECT_TRUE(game->browser().opened().empty());
    game->gate().answer(game->gate().question().right);
    EXPECT_EQ(game.store().get("rate"), 1);
    ASSERT_EQ(game->browser().opened().size(), 1u);
    EXPECT_NE(game->browser().opened()[0].find("/store/apps/details?id="), std::string::npos);
    game.run(1);
    EXPECT_TRUE(shown("RateUs_PopUp"));
    EXPECT_TRUE(game->get("Black_Image").ui_image().enabled);
    game.tap_message("later");
    game.run(0.7);
    EXPECT_FALSE(shown("RateUs_PopUp"));
}

TEST_F(Prompts, YesSwitchesAdvertsOffForGood) {
    open();
    auto& ads = dynamic_cast<HouseAds&>(game->ads());
    ads.show_banner();
    game.run(81);
    game.tap_message("yes");
    EXPECT_EQ(game.store().get("lumeq_noads"), 1);
    EXPECT_TRUE(ads.off());
    EXPECT_FALSE(ads.banner_visible());
    ads.show_interstitial();
    EXPECT_FALSE(ads.interstitial_visible());
    EXPECT_NE(game.store().get(HouseAds::kOffKey), 0);
}

TEST_F(Prompts, ASceneLeftWithinFortySecondsShowsNone) {
    open();
    game.run(39);
    game->load_scene("Loading");
    game.run(60);
    EXPECT_FALSE(game.traced("\"obj\":\"PopUp_Sound\""));
}

}  // namespace
}  // namespace mk
