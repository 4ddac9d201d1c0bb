// The lipstick scene's own rules, on its real scene.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/lipstick/Lipstick_Making_Script.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

using test::TestGame;

// Every test starts from reset game state and a freshly loaded lipstick scene, then plays it
// through pointer input, button taps and messages to the script, or jumps ahead by starting one of
// the script's routines directly. The game moves on only when a test asks for a frame, a span of
// time or a condition. Because `script` belongs to the loaded scene, SetUp fetches it again after
// each load. The oven tests share one helper that brings the case into the oven and stops at the
// door's next step.
class Lipstick : public ::testing::Test {
  protected:
    void SetUp() override {
        test::reset_game_state();
        game->load_scene_now("Lipstick_Making");
        game.frame();
        script = &game->get_behaviour<Lipstick_Making_Script>();
    }
    SceneObject& get(const char* name) { return game->get(name); }
    // Press on `obj`, drag it to world (x, y) over a few frames, let go there.
    void drag_to(const char* name, Vec2 to) {
        Vec3 p = get(name).position();
        game->input().press({p.x, p.y});
        game.frame();
        for (int i = 1; i <= 4; ++i) {
            // The float difference is multiplied by i before the division, so no integer division
            // cuts a step to zero: from x 1 to x 0 the pointer passes 0.75, 0.5, 0.25 and 0.
            game->input().move({p.x + (to.x - p.x) * i / 4, p.y + (to.y - p.y) * i / 4});
            game.frame();
        }
        game->input().release(game->input().position());
        game.frame();
    }
    // Straight to the oven with the case in it, the door open: the state `lipstick_wait` leaves.
    void case_in_open_oven() {
        game.run(2);  // the opening brings the glycerine in; it was poured long before the oven comes
        get("Glycerine").set_local_position({4.81f, 2.12f, 0});
        // The colour has to be set by hand, since no bottle is poured on this shortcut; the
        // finished lipstick's sprite depends on it.
        script->color_select = "Green";
        script->start_routine("bowl_wait", script->bowl_wait());
        // An enabled button is the sign that the scene is ready for the next step, so the helper
        // waits for that and not for a fixed time.
        ASSERT_TRUE(game.run_until([&] { return get("Oven_Door").tap_button().enabled; }, 6));
        game.tap_object("Oven_Door");
        ASSERT_TRUE(game.run_until([&] { return get("Lipstick").has<Lipstick_Making_Drag>(); }, 2));
        drag_to("Lipstick", {0, -0.3f});
        ASSERT_TRUE(game.run_until([&] { return get("Oven_Door").tap_button().enabled; }, 2));
    }
    TestGame game;
    Lipstick_Making_Script* script = nullptr;
};

TEST_F(Lipstick, NextAndHomeStoreTheMascarasKeyNeverTheLipsticks) {
    for (const char* message : {"next", "home"}) {
        SCOPED_TRACE(message);
        // The second message needs a scene that has not been left yet, so the fixture is set up
        // anew for each one.
        SetUp();
        game.store().set("mascara", 0);
        script->send(message);
        game.run(0.4);
        EXPECT_EQ(game.store().get("mascara"), 1);
        EXPECT_EQ(game.store().get("lipstick"), 0);
        EXPECT_EQ(game->scene_name(), "Loading");
    }
    EXPECT_EQ(GameManager::Instance().scene_name, "home");
}

TEST_F(Lipstick, AColourTappedAsABottleGoesInChangesNothing) {
    script->send("red_btn");
    game.run(0.6);
    script->send("blue_btn");  // its routine waits 0.2 s first; the red bottle is dropped meanwhile
    // Calling the drop handler directly puts the drop inside the 0.2 s that the blue tap's routine
    // is still waiting.
    script->_color_drag(get("Red_Bottle"));
    game.run(0.6);
    EXPECT_EQ(script->color_select, "Red");
    EXPECT_FALSE(get("Blue_Bottle").has<Lipstick_Making_Drag>());
    EXPECT_FLOAT_EQ(get("Red_Bottle").position().x, 0.75f);  // still at its pour point
}

TEST_F(Lipstick, ABottleLetGoInsideBringsTheKitchenBackBeforeThePour) {
    // The state during colour choice is made by hand, second background shown and kitchen hidden,
    // so that the drop has something to undo.
    script->second_bg->set_active(true);
    get("Bg").sprite_renderer().enabled = false;
    script->send("purple_btn");
    game.run(0.6);
    drag_to("Purple_Bottle", {-0.9f, 0.2f});
    EXPECT_FALSE(script->second_bg->active());
    EXPECT_TRUE(get("Bg").sprite_renderer().enabled);
    EXPECT_FALSE(
        get("Purple_Bottle").child(1).particle_system().is_playing());  // the pour starts 0.3 s later
    EXPECT_TRUE(get("Purple_Bottle").active());  // not a child of the background it left
}

TEST_F(Lipstick, LetGoTheSpatulaGoesBackToWhereItWasPickedUp) {
    script->color_select = "Yellow";
    script->start_routine("color_wait", script->color_wait(get("Yellow_Bottle")));
    ASSERT_TRUE(game.run_until([&] { return get("Spoon").has<Lipstick_Making_Drag>(); }, 8));
    game.frame();
    Vec3 home = get("Spoon").position();
    game->input().press({home.x, home.y});
    game.frame();
    EXPECT_EQ(get("Spoon").sprite_renderer().sprite, game->load_sprite("L_Spoon2"));
    // Both coordinates overshoot, so the spatula stops at the box's upper corner (1.45, 0.42). The
    // release must then restore the position from before the press, not this clamped one.
    game->input().move({home.x + 3, home.y + 3});  // far outside the clamp box
    game.frame();
    EXPECT_FLOAT_EQ(get("Spoon").position().x, 1.45f);
    EXPECT_FLOAT_EQ(get("Spoon").position().y, 0.42f);
    game->input().release(game->input().position());
    game.frame();
    EXPECT_FLOAT_EQ(get("Spoon").position().x, home.x);
    EXPECT_FLOAT_EQ(get("Spoon").position().y, home.y);
    EXPECT_EQ(get("Spoon").sprite_renderer().sprite, game->load_sprite("L_Spoon1"));
}

TEST_F(Lipstick, EachOfTheDoorsThreeStepsRunsOnceHoweverOftenItIsTapped) {
    case_in_open_oven();
    for (const char* step : {"oven_door_btn2", "oven_btn", "oven_door_btn3"}) {
        SCOPED_TRACE(step);
        const char* button = std::string_view(step) == "oven_btn" ? "Oven_Button" : "Oven_Door";
        ASSERT_TRUE(game.run_until([&] { return get(button).tap_button().enabled; }, 6));
        game.tap_object(button);
        // The second tap comes with no frame in between, so a step that left its button on until
        // the next frame would start twice.
        game.tap_object(button);
        game.run(1);
        game.tap_object("Oven_Door");  // between steps the door is off
    }
    game.run(3);
    // Four names are counted though the loop taps three, because the helper already ran the first.
    // The closing quote keeps "oven_door_btn" from also matching its numbered successors.
    for (const char* step : {"\"oven_door_btn\"", "\"oven_door_btn2\"", "\"oven_btn\"", "\"oven_door_btn3\""})
        EXPECT_EQ(game.count_traced(std::string("\"routine\"") +
                                    ",\"behaviour\":\"Lipstick_Making_Script\",\"name\":" + step),
                  1)
            << step;
}

TEST_F(Lipstick, TheBakedLipstickNoLongerMovesWithTheOven) {
    case_in_open_oven();
    game.tap_object("Oven_Door");
    ASSERT_TRUE(game.run_until([&] { return get("Oven_Button").tap_button().enabled; }, 3));
    game.tap_object("Oven_Button");
    ASSERT_TRUE(game.run_until([&] { return get("Oven_Door").tap_button().enabled; }, 6));
    // Checked before the last tap: the lipstick is still the oven's child here, so the null parent
    // below must come from the door's third step.
    EXPECT_EQ(get("Lipstick").parent(), &get("Oven"));
    game.tap_object("Oven_Door");
    game.run(3);
    EXPECT_EQ(get("Lipstick").parent(), nullptr);
    // The oven has slid out to x 6.25 while the lipstick stands near x 0.12; as a child it would
    // have been carried along.
    EXPECT_FLOAT_EQ(get("Oven").position().x, 6.25f);
    EXPECT_NEAR(get("Lipstick").position().x, 0.12f, 1e-4);
    EXPECT_NEAR(get("Lipstick").position().y, -0.04f, 1e-4);
    EXPECT_EQ(get("Lipstick_Final").sprite_renderer().sprite,
              game->load_sprite("Lipstick/Lipstick_Final/Green_Lipstick"));
    EXPECT_FLOAT_EQ(get("Lipstick_Final").local_scale().y, 1);
}

}  // namespace
}  // namespace mk
