// The hand shown to a child who is stuck, on the real blush-on scene: stirring that does not
// count, and a step that waits while nobody touches the screen.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/Hint_Nudge.h"
#include "making/blushon/Blushon_Making_Script.h"

namespace mk {
namespace {

class Nudge : public ::testing::Test {
  protected:
    void SetUp() override {
        test::reset_game_state();
        game->load_scene_now("Blushon_Making");
        game.frame();
        script = &game->get_behaviour<Blushon_Making_Script>();
        nudge = &game->get_behaviour<Hint_Nudge>();
    }
    bool hand_shown() { return game->get("Nudge").sprite_renderer().enabled; }
    void drag(Vec2 from, Vec2 to) {
        game->input().press(from);
        game.frame();
        game->input().move(to);
        game.frame();
        game->input().release(to);
        game.frame();
    }
    // The spoon in the bowl, ready to stir.
    SceneObject& stirring() {
        script->color_select = "Blue";
        script->start_routine("color_wait", script->color_wait(game->get("Blue_Bottle")));
        EXPECT_TRUE(game.run_until([&] { return game->get("Spoon").has<MakingDrag>(); }, 10));
        game.run(0.4);
        return game->get("Spoon");
    }
    // Holds the spoon and moves it by (dx, dy) a frame for `seconds`, turning back every 0.25 s.
    void wiggle(SceneObject& spoon, float dx, float dy, double seconds) {
        if (!game->input().down()) {
            Vec3 p = spoon.position();
            game->input().press({p.x, p.y});
            game.frame();
        }
        Vec2 at = game->input().position();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            float sign = (i / 15) % 2 ? -1.0f : 1.0f;
            at = {at.x + sign * dx, at.y + sign * dy};
            game->input().move(at);
            game.frame();
        }
    }
    test::TestGame game;
    Blushon_Making_Script* script = nullptr;
    Hint_Nudge* nudge = nullptr;
};

TEST_F(Nudge, StirringUpAndDownBringsTheSwingingHandUntilAStrokeCounts) {
    SceneObject& spoon = stirring();
    wiggle(spoon, 0, 0.02f, 1.5);
    EXPECT_FALSE(hand_shown()) << "shown before 2 s of stirring that does not count";
    wiggle(spoon, 0, 0.02f, 0.7);
    ASSERT_TRUE(hand_shown());
    EXPECT_EQ(nudge->showing(), Hint_Nudge::Showing::Stir);
    // Swinging left and right: it sweeps across the bowl.
    float x0 = game->get("Nudge").position().x;
    game.run(0.25);
    EXPECT_NE(game->get("Nudge").position().x, x0);
    int before = script->a;
    wiggle(spoon, 0.08f, 0, 0.5);
    EXPECT_GT(script->a, before);
    EXPECT_FALSE(hand_shown());
}

TEST_F(Nudge, StirringThatCountsNeverShowsTheHand) {
    SceneObject& spoon = stirring();
    wiggle(spoon, 0.08f, 0, 4);
    EXPECT_GT(script->a, 10);
    EXPECT_FALSE(hand_shown());
}

TEST_F(Nudge, AWaitingIngredientGetsAHandAfterSixIdleSecondsGoneAtTheNextTouch) {
    game.run(2);
    // The wax has the recipe's own hint: no second hand over it, however long she waits.
    ASSERT_TRUE(game->get("Indication1").sprite_renderer().enabled);
    game.run(7);
    EXPECT_FALSE(hand_shown());
    Vec3 wax = game->get("Wax").position();
    drag({wax.x, wax.y}, {-0.9f, -0.5f});
    ASSERT_TRUE(game.run_until([&] { return game->get("Glycerine").has<MakingDrag>(); }, 10));
    game.run(5.5);
    EXPECT_FALSE(hand_shown());
    ASSERT_TRUE(game.run_until([&] { return hand_shown(); }, 1));
    EXPECT_EQ(nudge->showing(), Hint_Nudge::Showing::Idle);
    // From the glycerine towards the bowl.
    Vec3 start = game->get("Nudge").position(), glycerine = game->get("Glycerine").position();
    EXPECT_NEAR(start.x, glycerine.x + 0.3f, 0.2f);
    game.run(0.6);
    EXPECT_LT(game->get("Nudge").position().x, start.x);
    game.tap({0, -4});
    EXPECT_FALSE(hand_shown());
}

TEST_F(Nudge, AButtonThatWaitsGetsTheHandOnIt) {
    // The oven's light knob after the bowl is in: the recipe shows a hint there, so take it away
    // to see the nudge find the button by itself.
    game->get("Oven").set_position({-0.11f, -1.16f, 0});
    game->get("Oven_Button").tap_button().enabled = true;
    game.run(2);
    game->get("Wax").set_position({6, 0, 0});
    game->get("Indication1").sprite_renderer().enabled = false;
    game.run(6.5);
    ASSERT_TRUE(hand_shown());
    Vec3 hand = game->get("Nudge").position(), knob = game->get("Oven_Button").position();
    EXPECT_NEAR(hand.y, knob.y - 0.35f, 0.4f);
}

}  // namespace
}  // namespace mk
