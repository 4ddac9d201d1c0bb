// The blush-on scene's own rules, on its real scene.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/blushon/Blushon_Making_Script.h"
#include "making/conventions.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

using test::TestGame;

// Drives the real blush-on scene by sending its script the messages that its buttons send, then
// lets time run and reads the store, the objects and the trace. SetUp resets the game state, loads
// the scene and runs a frame before taking the script from it.
class Blushon : public ::testing::Test {
  protected:
    void SetUp() override {
        test::reset_game_state();
        game->load_scene_now("Blushon_Making");
        game.frame();
        script = &game->get_behaviour<Blushon_Making_Script>();
    }
    TestGame game;
    Blushon_Making_Script* script = nullptr;
};

TEST_F(Blushon, HomeStoresTheNextKeyAndTheHubShowsItUnlocked) {
    GameManager::Instance().object_name = "blushon";
    script->send("home");
    // The two waits of 0.2 s straddle the 0.3 s delay: nothing is stored at 0.2, and the key is
    // there at 0.4.
    game.run(0.2);
    EXPECT_EQ(game.store().get("eyeshade"), 0);  // after 0.3 s
    game.run(0.2);
    EXPECT_EQ(game.store().get("eyeshade"), 1);
    EXPECT_EQ(game->scene_name(), "Loading");
    EXPECT_EQ(GameManager::Instance().scene_name, "home");
    EXPECT_EQ(GameManager::Instance().object_name, "blushon");
    // Loading has to reach the hub by itself, within 8 s of play.
    ASSERT_TRUE(game.run_until([&] { return game->scene_name() == "Selection"; }, 8));
    game.frame();
    EXPECT_TRUE(game->get("EyeShade").tap_button().enabled);
    EXPECT_FALSE(game->get("EyeShade_Lock").sprite_renderer().enabled);
}

TEST_F(Blushon, TheSameColourTwiceKeepsOneDragComponent) {
    for (int i = 0; i < 2; ++i) {
        script->send("pink_btn");
        game.run(0.5);
    }
    // Counted one by one, because has() would only tell that there is at least one.
    int drags = 0;
    for (const auto& b : game->get("Pink_Bottle").behaviours())
        drags += dynamic_cast<DragBehaviour*>(b.get()) != nullptr;
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(script->color_select, "Pink");
}

TEST_F(Blushon, OncePouredTheColourNoLongerChanges) {
    script->send("pink_btn");
    game.run(0.5);
    // Called directly, in place of a real drag of the bottle to its end.
    script->_color_drag(game->get("Pink_Bottle"));
    script->send("blue_btn");  // while the table is still on its way out
    game.run(0.5);
    EXPECT_EQ(script->color_select, "Pink");
    EXPECT_FALSE(game->get("Blue_Bottle").has<DragBehaviour>());
}

TEST_F(Blushon, WinSoundPlaysOneToFiveAndNeverZeroOrSix) {
    // With five equally likely sounds, the chance that 300 draws miss a given one is 0.8 to the
    // power 300, about 1 in 10^29.
    for (int i = 0; i < 300; ++i) win_sound(*script);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(game.traced("\"obj\":\"Win_Sound" + std::to_string(n) + "\""));
    for (int n : {0, 6}) EXPECT_FALSE(game.traced("\"obj\":\"Win_Sound" + std::to_string(n) + "\""));
}

}  // namespace
}  // namespace mk
