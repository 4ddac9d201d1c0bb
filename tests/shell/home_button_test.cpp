// The corner home button of a half-made cosmetic: one tap pulses, a second within 2 s goes home.
#include "shell/Home_Button.h"

#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

class HomeButton : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        test::reset_game_state();
        GameManager::Instance().object_name = "blushon";
        game->load_scene_now(GetParam());
        game.frame();
    }
    test::TestGame game;
};

TEST_P(HomeButton, OneTapOnlyPulsesASecondWithinTwoSecondsGoesToTheHub) {
    SceneObject& button = game->get(kHomeButton);
    float rest = button.local_scale().x;
    game.tap_object(kHomeButton);
    game.run(0.2);
    EXPECT_GT(button.local_scale().x, rest);
    game.run(2);
    EXPECT_FLOAT_EQ(button.local_scale().x, rest);
    EXPECT_EQ(game->scene_name(), GetParam()) << "a stray tap left the scene";
    // Too late for the first: this one pulses again, the next goes.
    game.tap_object(kHomeButton);
    game.run(1.5);
    game.tap_object(kHomeButton);
    ASSERT_TRUE(game.run_until([&] { return game->scene_name() == "Selection"; }, 10));
    EXPECT_EQ(game.store().get("eyeshade"), 0) << "leaving half-made unlocked the next cosmetic";
}

INSTANTIATE_TEST_SUITE_P(MarketAndMaking, HomeButton,
                         ::testing::Values("Market_Scene", "Blushon_Making", "EyeShade_Making",
                                           "Lipstick_Making", "Mascara_Making", "NailPolish_Making"));

}  // namespace
}  // namespace mk
