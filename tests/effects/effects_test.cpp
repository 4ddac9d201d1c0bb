// The decorative behaviours on a small scene: the flip-book, the mixing animation, the two plain
// drags, the tilts, and operations called by name from content.
#include <gtest/gtest.h>

#include "effects/BowlMixingAnimation.h"
#include "effects/FinalScene.h"
#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Plays small fixture scenes and reads the results off sprites, positions and the trace. The
// fixture loads the "effects" scene and runs one frame before each of its tests, so their times
// count from just after the start; the EffectsLoad tests take a bare game instead, because loading
// is what they examine. Time moves only when a test runs frames, either for a span or, through
// at(), up to a moment of the scene's clock.
class Effects : public ::testing::Test {
  protected:
    void SetUp() override {
        game->load_scene_now("effects");
        game.frame();
    }
    const std::string& sprite(const char* obj) { return game->get(obj).sprite_renderer().sprite; }
    // Runs to just past `t` seconds of the scene.
    void at(double t) { game.run(t - game->time() + 0.001); }
    TestGame game;
};

TEST_F(Effects, TheFlipBookWaitsBeforeEachFrameAndLoopsOnlyWhenAsked) {
    struct Step {
        double t;
        const char* card;     // no loop: stops on its last frame
        const char* looping;  // loop: starts over, waiting first again
    };
    // Each frame waits 0.5 s, the first included: the square still shows at 0.4 and gives way at
    // 0.5. After the door at 1.5 the looping book waits again, so its circle returns at 2.0, while
    // the other book keeps the door.
    for (Step s : {Step{0.4, "test/square", "test/square"},
                   {0.5, "test/circle", "test/circle"},
                   {1.0, "drag/wax", "drag/wax"},
                   {1.5, "render/door", "render/door"},
                   {2.0, "render/door", "test/circle"},
                   {2.5, "render/door", "drag/wax"}}) {
        // at() runs only the time still missing, so the rows must stay in rising order of t.
        at(s.t);
        EXPECT_EQ(sprite("Card"), s.card) << "at " << s.t;
        EXPECT_EQ(sprite("Looping"), s.looping) << "at " << s.t;
    }
}

TEST_F(Effects, AnEmptyLoopingFlipBookStartsNoCycleWithoutWaiting) {
    game.run(1);
    // Three cycles are traced for the whole scene, even after a further second; a higher count
    // means that some book began a cycle it should not have.
    EXPECT_EQ(game.count_traced("\"behaviour\":\"BlinkAnimation\",\"name\":\"waitforAnim\""), 3);
}

TEST_F(Effects, ATapCallsAnOperationWithItsArgumentsAndTheReverseCycleRunsOnce) {
    game.tap_object("Flip");  // the message goes on release, in the frame just run
    // Taken after the tap has run its frames, so the times below count from the release.
    double t0 = game->time();
    EXPECT_TRUE(game.traced("\"name\":\"repeatAnimation2\""));
    // The same frames in the opposite order, again 0.5 s apart.
    for (auto [dt, frame] : {std::pair{0.5, "render/door"}, {1.0, "drag/wax"}, {1.5, "test/circle"}}) {
        at(t0 + dt);
        EXPECT_EQ(sprite("Other"), frame) << dt;
    }
    // Twice the 1.5 s that the cycle takes: a second round would have changed the sprite by now.
    at(t0 + 3);
    EXPECT_EQ(sprite("Other"), "test/circle");
}

TEST_F(Effects, TheMixingAnimationStartsOnceShowsEveryFrameAndOnlyThenCompletes) {
    auto& mix = game->get_behaviour<BowlMixingAnimation>();
    // Flag is up while the animation may be started; StartAnimation lowers it, which is how the
    // second call below finds nothing to do.
    EXPECT_TRUE(mix.Flag);
    EXPECT_EQ(mix.limit, 2);
    mix.StartAnimation();
    mix.StartAnimation();  // no second round of calls
    EXPECT_FALSE(mix.Flag);
    mix.CompleteAnimation("Plate", "Newcomer", 1, 2, 0.5);  // too early: nothing
    game.run(2.05);
    // The counter has reached limit, and a second round of calls would have carried it further.
    EXPECT_EQ(mix.counterOfLimit, 2);
    EXPECT_EQ(sprite("Mixture"), "drag/wax");
    EXPECT_NEAR(game->get("Mixture").sprite_renderer().color.a, 1, 1e-4);
    // The plate can still be dragged and the newcomer has not moved, so the early
    // CompleteAnimation left nothing pending either.
    EXPECT_TRUE(game->get("Plate").has<DragBehaviour>());
    EXPECT_EQ(game->get("Newcomer").local_position(), (Vec3{4, 4, 0}));

    game.run(0.5);  // the flip of the last frame
    EXPECT_TRUE(game->get("Mixture").sprite_renderer().flip_x);
    game.run(0.5);
    EXPECT_FALSE(game->get("Mixture").sprite_renderer().flip_x);

    // The same call as before, now that the frames have all been shown: this time it takes effect.
    mix.CompleteAnimation("Plate", "Newcomer", 1, 2, 0.5);
    game.frame();
    // The drag goes at once, well before the plate leaves, so a finger cannot hold on to it while
    // it slides away.
    EXPECT_FALSE(game->get("Plate").has<DragBehaviour>());
    game.run(2.6);  // the plate leaves after 2 s, the newcomer comes after 2.5 s
    EXPECT_FLOAT_EQ(game->get("Plate").position().x, 20);
    EXPECT_NE(game->get("Newcomer").local_position(), (Vec3{4, 4, 0}));  // on its way
    // About 3.1 s after the call the newcomer rests at (1, 2), the two numbers given to
    // CompleteAnimation.
    game.run(0.5);
    EXPECT_EQ(game->get("Newcomer").local_position(), (Vec3{1, 2, 0}));

    mix.StopAnimation();
    EXPECT_TRUE(mix.Flag);
    EXPECT_EQ(mix.counterOfLimit, 2);  // kept
}

TEST_F(Effects, APlainDragGoesHomeAndTheStripOnlySlidesWithinItsEnds) {
    // The press lands on the plate's resting place, so the plate's centre then follows the finger
    // exactly.
    game->input().press({0, 2});
    game.frame();
    game->input().move({1.5f, 0.5f});
    game.frame();
    EXPECT_EQ(game->get("Plate").position(), (Vec3{1.5f, 0.5f, 0}));
    game->input().release({1.5f, 0.5f});
    game.frame();
    EXPECT_EQ(game->get("Plate").position(), (Vec3{0, 2, 0}));

    SceneObject& bg = game->get("bg");
    game->input().press({0, -0.94f});
    game.frame();
    // The first point is within the ends, the other two far past them on either side. Their
    // heights differ as well, to show that y stays at 1.06 whatever the finger does.
    for (Vec2 p : {Vec2{1.2f, 1.5f}, Vec2{9, -4}, Vec2{-9, 3}}) {
        game->input().move(p);
        game.frame();
        EXPECT_FLOAT_EQ(bg.local_position().y, 1.06f);
        EXPECT_GE(bg.local_position().x, -2.49f);
        EXPECT_LE(bg.local_position().x, 2.49f);
    }
    // The last move, to x = -9, is held at the left end.
    EXPECT_FLOAT_EQ(bg.local_position().x, -2.49f);
    game->input().release({-9, 3});
    game.frame();
    EXPECT_FLOAT_EQ(bg.local_position().x, -2.49f);  // stays where let go
}

TEST_F(Effects, TiltsTurnOnceAboutTheirOwnZ) {
    game.run(1);
    EXPECT_NEAR(game->get("Tilted").local_rotation().z, 15, 1e-4);
    EXPECT_NEAR(game->get("Leaning").local_rotation().z, -12, 1e-4);
}

TEST(EffectsLoad, AWrongOperationCallIsALoadErrorNamingWhatItExpected) {
    TestGame game;
    try {
        game->load_scene_now("broken_call");
        // Reached only if the load throws nothing; FAIL() then records the failure and returns
        // from the test.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(
            std::string(e.what()).find("'repeatAnimation' of BlinkAnimation on 'Card' expects (string)"),
            std::string::npos)
            << e.what();
    }
}

TEST(EffectsLoad, ASceneTweenCallsAnOperationWhenItEnds) {
    TestGame game;
    game->load_scene_now("tween_call");
    game.frame();
    // Nothing is tapped here, so the traced call can come only from the scene itself.
    game.run(1.1);
    EXPECT_TRUE(game.traced("\"name\":\"repeatAnimation2\""));
}

}  // namespace
}  // namespace mk
