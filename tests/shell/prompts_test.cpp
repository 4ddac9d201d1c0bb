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
    // A popup out of view is parked high above the scene and slides down to about y = 2.8, so
    // anything below 100 counts as shown.
    bool shown(const char* popup) { return game->get(popup).local_position().y < 100; }
    TestGame game;
};

// Never two at once: the one due second waits until the first is answered, under one dimming.
TEST_F(Prompts, TheSecondWaitsForTheFirstAndTheDimmingStaysBetween) {
    open();
    // Just short of 40 s, when neither prompt may have come: no dimming and no popup sound.
    game.run(39.9);
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
    EXPECT_FALSE(game.traced("\"obj\":\"PopUp_Sound\""));
    game.run(40.5);
    // Unequal means exactly one of the two is up. Which one comes first is left open, so the rest
    // of the steps pick their button and popup by rate_first.
    ASSERT_NE(shown("RateUs_PopUp"), shown("Remove_PopUp")) << "both up, or neither, after 80 s";
    EXPECT_TRUE(game->get("Black_Image").ui_image().enabled);
    EXPECT_EQ(game.count_traced("\"obj\":\"PopUp_Sound\",\"action\":\"play\""), 1);
    bool rate_first = shown("RateUs_PopUp");
    Vec3 p = game->get(rate_first ? "RateUs_PopUp" : "Remove_PopUp").local_position();
    EXPECT_FLOAT_EQ(p.x, -2.25f);
    EXPECT_FLOAT_EQ(p.y, 2.799995f);
    // The waiting prompt has no time limit of its own: after 30 s more the first is still alone.
    game.run(30);
    EXPECT_NE(shown("RateUs_PopUp"), shown("Remove_PopUp")) << "the second came while the first was up";

    game.tap_message(rate_first ? "later" : "no");
    // The first prompt has been answered and the second is not yet checked for; the dimming must
    // last through this gap.
    game.run(0.45);
    EXPECT_TRUE(game->get("Black_Image").ui_image().enabled) << "the dimming flickered off between them";
    game.run(1);
    EXPECT_TRUE(shown(rate_first ? "Remove_PopUp" : "RateUs_PopUp"));
    EXPECT_FALSE(shown(rate_first ? "RateUs_PopUp" : "Remove_PopUp"));
    game.tap_message(rate_first ? "no" : "later");
    game.run(0.7);
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
}

// A prompt due while the settings, the gate or an advert is in front waits until it has gone.
TEST_F(Prompts, APromptDueOverTheSettingsWaitsAndClosingItKeepsTheSettingsDimmed) {
    // Rules out the rate prompt, so the remove-ads prompt is the one that can come.
    game.store().set("rate", 1);
    open();
    game.run(30);
    game.tap_message("setting_btn");
    game.run(1);
    game.tap_message("privacy_btn");
    ASSERT_TRUE(game->gate().open());
    // 30 + 1 + 59 makes 90 s on the scene, well past the time a prompt is due, with the settings
    // and the gate both in front.
    game.run(59);
    EXPECT_FALSE(shown("Remove_PopUp")) << "slid in over the gate and the settings";
    // Closing the gate uncovers the settings, which must hold the prompt back by themselves until
    // they are closed too.
    game->gate().close();
    game.run(2);
    EXPECT_FALSE(shown("Remove_PopUp")) << "slid in over the settings popup";
    game.tap_message("cross_btn");
    game.run(1);
    EXPECT_TRUE(shown("Remove_PopUp"));
    EXPECT_TRUE(game->get("Black_Image").ui_image().enabled);
    // And the other way round: the settings do not open over the prompt.
    game.tap_message("setting_btn");
    game.run(1);
    EXPECT_GT(game->get("Setting_PopUp").local_position().y, 100);
    game.tap_message("no");
    game.run(0.7);
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
}

TEST_F(Prompts, TheMainMenuCarriesThemToo) {
    game->load_scene_now("MainMenu");
    game.run(81);
    EXPECT_NE(shown("RateUs_PopUp"), shown("Remove_PopUp"));
    // The order is not fixed, so if the rate prompt came first it is sent away and the other given
    // 2 s to follow.
    if (shown("RateUs_PopUp")) {
        game.tap_message("later");
        game.run(2);
    }
    ASSERT_TRUE(shown("Remove_PopUp"));
    game.tap_message("yes");
    game.run(0.7);
    EXPECT_FALSE(shown("Remove_PopUp"));
    EXPECT_EQ(game.store().get("lumeq_noads"), 1);
}

TEST_F(Prompts, AnyValueButZeroKeepsThemAway) {
    // Neither value is 1. These two keys mean "answered" by being anything but 0, unlike the hub's
    // unlock keys, which need exactly 1.
    game.store().set("rate", 2);
    game.store().set("lumeq_noads", -1);
    open();
    game.run(81);
    EXPECT_FALSE(shown("RateUs_PopUp"));
    EXPECT_FALSE(shown("Remove_PopUp"));
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
}

TEST_F(Prompts, RateKeepsThePopupUpAndRemembers) {
    game.store().set("lumeq_noads", 1);
    open();
    game.run(81);
    game.tap_message("rateus");
    EXPECT_EQ(game.store().get("rate"), 0);  // nothing until a grown-up passes the gate
    EXPECT_TRUE(game->browser().opened().empty());
    // One right answer does both things: it saves the key and opens the store page. The popup
    // stays up until "later" is tapped.
    game->gate().answer(game->gate().question().answer);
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
    game.store().set("rate", 1);
    open();
    // The cast to a reference throws if the game uses another kind of adverts, so the test fails
    // here and not on a null pointer.
    auto& ads = dynamic_cast<HouseAds&>(game->ads());
    // Put up beforehand, so that the check below proves a visible banner is taken down and not
    // merely that none was asked for.
    ads.show_banner();
    game.run(81);
    game.tap_message("yes");
    EXPECT_EQ(game.store().get("lumeq_noads"), 1);
    EXPECT_TRUE(ads.off());
    EXPECT_FALSE(ads.banner_visible());
    ads.show_interstitial();
    EXPECT_FALSE(ads.interstitial_visible());
    // Besides lumeq_noads, the adverts save their own off key.
    EXPECT_NE(game.store().get(HouseAds::kOffKey), 0);
}

TEST_F(Prompts, ASceneLeftWithinFortySecondsShowsNone) {
    open();
    // One second short of the earliest prompt. The 60 s on the next scene would bring it up if its
    // waiting time outlived the hub.
    game.run(39);
    game->load_scene("Loading");
    game.run(60);
    EXPECT_FALSE(game.traced("\"obj\":\"PopUp_Sound\""));
}

}  // namespace
}  // namespace mk
