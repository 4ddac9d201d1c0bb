// Feedback under the finger, drawn by the player only: on the real hub, a pressed button is
// drawn smaller until the finger lifts, a tap on a locked cosmetic wiggles it briefly, and the
// scene's objects themselves never change.
#include <gtest/gtest.h>

#include <cmath>

#include "app/desktop/press_feedback.h"
#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// How much larger, and how turned, the player draws `name` than the scene holds it.
struct Drawn {
    float scale, degrees;
};
Drawn drawn(TestGame& game, const PressFeedback& f, const std::string& name) {
    const SceneObject& o = game->get(name);
    Affine world = o.world_matrix(), shown = f.apply(o, world);
    Vec3 a = world.apply_vector({1, 0, 0}), b = shown.apply_vector({1, 0, 0});
    float la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
    float turn = std::atan2(b.y, b.x) - std::atan2(a.y, a.x);
    return {lb / la, turn * 180.0f / 3.14159265f};
}

class PressFeedbackOnTheHub : public ::testing::Test {
  protected:
    void SetUp() override {
        test::reset_game_state();
        game->load_scene_now("Selection");
        game.frame();
    }
    Vec2 at(const char* name) {
        Vec3 p = game->get(name).position();
        return {p.x, p.y};
    }
    void step() {
        game.frame();
        feedback.update(game.engine());
    }
    TestGame game;
    PressFeedback feedback;
};

TEST_F(PressFeedbackOnTheHub, APressedButtonIsDrawnSmallerUntilTheFingerLifts) {
    Vec3 scale_before = game->get("Blushon").local_scale();
    game->input().press(at("Blushon"));
    step();
    EXPECT_NEAR(drawn(game, feedback, "Blushon").scale, PressFeedback::kPressedScale, 1e-4);
    EXPECT_NEAR(drawn(game, feedback, "Blushon_Label").scale, PressFeedback::kPressedScale,
                1e-4);  // its child
    EXPECT_NEAR(drawn(game, feedback, "Next_Button").scale, 1.0f, 1e-6);
    // Smaller about its own centre: the centre stays put.
    const SceneObject& button = game->get("Blushon");
    Vec3 c = feedback.apply(button, button.world_matrix()).apply({0, 0, 0});
    EXPECT_NEAR(c.x, button.position().x, 1e-4);
    EXPECT_NEAR(c.y, button.position().y, 1e-4);
    EXPECT_EQ(game->get("Blushon").local_scale(), scale_before) << "only the picture changes";

    game->input().release(at("Blushon"));
    step();
    EXPECT_TRUE(feedback.idle());
    EXPECT_NEAR(drawn(game, feedback, "Blushon").scale, 1.0f, 1e-6);
}

TEST_F(PressFeedbackOnTheHub, ATapOnALockedCosmeticWigglesItBrieflyAndOnlySaysNotYet) {
    std::size_t lines = game.trace().size();
    game->input().press(at("EyeShade"));
    step();
    EXPECT_NEAR(drawn(game, feedback, "EyeShade").scale, 1.0f, 1e-6) << "a locked button is not pressed in";
    game->input().release(at("EyeShade"));
    float widest = 0;
    for (int i = 0; i < 20; ++i) {  // a third of a second
        step();
        widest = std::max(widest, std::abs(drawn(game, feedback, "EyeShade_Lock").degrees));
        EXPECT_NEAR(drawn(game, feedback, "EyeShade").scale, 1.0f, 1e-4);
    }
    EXPECT_GT(widest, 3.0f) << "the padlock wiggles with its button";
    EXPECT_EQ(game->get("EyeShade").local_rotation(), (Vec3{0, 0, 0}));
    game.run(0.5);
    feedback.update(game.engine());
    EXPECT_TRUE(feedback.idle());
    ASSERT_EQ(game.trace().size(), lines + 1) << "nothing happens in the game but the \"not yet\" sound";
    EXPECT_NE(game.trace().back().find("\"obj\":\"Locked_Sound\",\"action\":\"play\""), std::string::npos);
    EXPECT_EQ(game->scene_name(), "Selection");

    // An open cosmetic does not wiggle.
    game->input().press(at("Blushon"));
    step();
    game->input().release(at("Blushon"));
    step();
    step();
    EXPECT_NEAR(drawn(game, feedback, "Blushon").degrees, 0.0f, 1e-4);
}

}  // namespace
}  // namespace mk
