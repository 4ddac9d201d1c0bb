// The eye-shadow scene's own rules, on its real scene: the two stir counters, the colour choice,
// the routing key.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/conventions.h"
#include "making/eyeshade/EyeShade_Making_Script.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

using test::TestGame;

int drag_components(const SceneObject& obj) {
    int n = 0;
    for (const auto& b : obj.behaviours()) n += dynamic_cast<const DragBehaviour*>(b.get()) != nullptr;
    return n;
}

class EyeShade : public ::testing::Test {
  protected:
    void SetUp() override {
        test::reset_game_state();
        game->load_scene_now("EyeShade_Making");
        game.frame();
        script = &game->get_behaviour<EyeShade_Making_Script>();
    }
    // Press at the tool's position, move it by `d` over four frames, let go there.
    void drag_by(SceneObject& tool, Vec2 d) {
        Vec3 p = tool.position();
        game->input().press({p.x, p.y});
        game.frame();
        for (int i = 1; i <= 4; ++i) {
            game->input().move(
                {p.x + d.x * static_cast<float>(i) / 4, p.y + d.y * static_cast<float>(i) / 4});
            game.frame();
        }
        game->input().release(game->input().position());
        game.frame();
    }
    TestGame game;
    EyeShade_Making_Script* script = nullptr;
};

TEST_F(EyeShade, TheSceneSetsTheSpoonAndTheStickAsTheTwoCountersTools) {
    EXPECT_EQ(script->obj, &game->get("Spoon"));
    EXPECT_EQ(script->obj2, &game->get("Stick"));
    EXPECT_FLOAT_EQ(script->threshold, 0.5f);
    EXPECT_FLOAT_EQ(script->threshold2, 0.3f);
}

TEST_F(EyeShade, BeforeTheJarPourTheStickCannotBeMovedAndCountsNothing) {
    SceneObject& stick = game->get("Stick");
    stick.set_position({0.74f, 0.02f, 0});  // where it will stand, as if it had arrived early
    drag_by(stick, {1.0f, 0.3f});
    EXPECT_FLOAT_EQ(stick.position().x, 0.74f);
    EXPECT_FALSE(game.traced("\"obj\":\"Stick_Sound\""));
    // Moved by anything else, it still counts nothing: its counter is off.
    for (float x : {1.5f, 0.0f, 1.5f, 0.0f}) {
        stick.set_position({x, 0.02f, 0});
        game.frame();
    }
    EXPECT_EQ(script->a2, 0);
}

TEST_F(EyeShade, TheStickCountsStrokesLongerThanPointThreeOnly) {
    SceneObject& stick = game->get("Stick");
    script->helper2 = true;
    // The first stroke is measured from x = 0.
    for (auto [x, count] : {std::pair{0.3f, 0}, {0.31f, 1}, {0.61f, 1}, {0.62f, 2}, {0.0f, 3}, {5.0f, 4}}) {
        stick.set_position({x, 0.02f, 0});
        game.frame();
        EXPECT_EQ(script->a2, count) << "stick at x " << x;
    }
    EXPECT_EQ(script->a, 0);  // the spoon's counter is another one
}

TEST_F(EyeShade, After160StrokesTheSpoonIsTakenAwayAndSpoonWaitRunsOnce) {
    SceneObject& spoon = game->get("Spoon");
    spoon.set_position({0.65f, -0.02f, 0});
    script->color_select = "Green";
    attach_drag<EyeShade_Making_Drag>(spoon);
    script->a = 159;
    script->helper = true;
    spoon.set_position({1.3f, -0.02f, 0});
    game.frames(3);
    EXPECT_EQ(script->a, 160);
    EXPECT_FALSE(script->helper);
    EXPECT_EQ(game.count_traced("\"name\":\"spoon_wait\""), 1);
    game.run(0.3);
    EXPECT_FALSE(spoon.has<DragBehaviour>());
    EXPECT_FALSE(spoon.collider.has_value());
    EXPECT_EQ(script->a2, 0);  // the stick's counter is not switched on by the spoon's end
    EXPECT_FALSE(script->helper2);
}

TEST_F(EyeShade, TheSameColourTwiceKeepsOneDragComponent) {
    for (int i = 0; i < 2; ++i) {
        script->send("purple_btn");
        game.run(0.5);
    }
    EXPECT_EQ(drag_components(game->get("Purple_Bottle")), 1);
    EXPECT_EQ(script->color_select, "Purple");
}

TEST_F(EyeShade, OncePouredTheColourNoLongerChanges) {
    script->send("red_btn");
    game.run(0.5);
    script->_color_drag_work(game->get("Red_Bottle"));
    script->send("green_btn");  // a tap while the colour bar is still on its way out
    game.run(0.5);
    EXPECT_EQ(script->color_select, "Red");
    EXPECT_FALSE(game->get("Green_Bottle").has<DragBehaviour>());
    EXPECT_NE(game->get("Red_Bottle").position().x, 4.91f);  // not sent back: it is pouring
}

TEST_F(EyeShade, NextAndHomeStoreTheLipstickKeyAndNeverTheEyeShadows) {
    for (const char* message : {"next", "home"}) {
        SCOPED_TRACE(message);
        test::reset_game_state();
        GameManager::Instance().object_name = "eyeshade";
        game.store().set("lipstick", 0);
        game->load_scene_now("EyeShade_Making");
        game.frame();
        game->get_behaviour<EyeShade_Making_Script>().send(message);
        game.run(0.2);
        EXPECT_EQ(game.store().get("lipstick"), 0);  // only after 0.3 s
        game.run(0.2);
        EXPECT_EQ(game.store().get("lipstick"), 1);
        EXPECT_EQ(game.store().get("eyeshade"), 0);
        EXPECT_EQ(game->scene_name(), "Loading");
        const bool next = std::string_view(message) == "next";
        EXPECT_EQ(GameManager::Instance().scene_name, next ? "market" : "home");
        EXPECT_EQ(GameManager::Instance().object_name, next ? "lipstick" : "eyeshade");
    }
}

}  // namespace
}  // namespace mk
