// The mascara scene's own rules, on its real scene.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/conventions.h"
#include "making/mascara/Mascara_Making_Script.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

using test::TestGame;

// These tests play the mascara recipe on its real scene, either from the first ingredient onward
// or from a later point reached by placing an object, attaching its drag component or starting a
// routine by hand. Helpers wait until an object can be dragged, then press, move and release it
// frame by frame. Results are read from the objects themselves and from the trace, which records
// sounds, drops and routines. SetUp can be called again inside a test to begin afresh, and it
// renews `script` along with the scene.
class Mascara : public ::testing::Test {
  protected:
    void SetUp() override {
        test::reset_game_state();
        game->load_scene_now("Mascara_Making");
        game.frame();
        script = &game->get_behaviour<Mascara_Making_Script>();
    }
    SceneObject& obj(const char* name) { return game->get(name); }
    bool draggable(const char* name) { return obj(name).has<DragBehaviour>(); }
    int plays(const char* sound) {
        // The quotes around both values make the match exact, and the count covers the whole
        // trace, not just what happened since the last check.
        return game.count_traced(std::string("\"obj\":\"") + sound + "\",\"action\":\"play\"");
    }
    // Press on the object, move it so that its position reaches `to`, let go there.
    void drag(const char* name, Vec2 to) {
        SceneObject& o = obj(name);
        Vec3 p = o.position();
        game->input().press({p.x, p.y});
        game.frame();
        for (int i = 1; i <= 6; ++i) {
            // Without the cast, i / 6 would be an integer division: 0 for the first five steps,
            // then a single jump to the target.
            float k = static_cast<float>(i) / 6;
            game->input().move({p.x + (to.x - p.x) * k, p.y + (to.y - p.y) * k});
            game.frame();
        }
        game->input().release(game->input().position());
        game.frame();
    }
    void drop_when_draggable(const char* name, Vec2 to = {-0.6f, 0}) {
        // A failed wait returns from this helper before the drag, but the calling test carries on;
        // the object's name in the message tells which step got stuck.
        ASSERT_TRUE(game.run_until([&] { return draggable(name); }, 10)) << name;
        drag(name, to);
    }
    // The three ingredients in, the oven open: the bowl may go in.
    void up_to_the_open_oven() {
        for (const char* item : {"Coconut_Oil", "Butter", "Wax"}) drop_when_draggable(item);
        ASSERT_TRUE(game.run_until([&] { return obj("Oven_Door").tap_button().enabled; }, 10));
        game.tap_object("Oven_Door");
        ASSERT_TRUE(game.run_until([&] { return draggable("Bowl"); }, 3));
    }
    TestGame game;
    Mascara_Making_Script* script = nullptr;
};

TEST_F(Mascara, TheBowlIsLetGoAtTwoZeroIntoTheOvenButNotOverTheTube) {
    up_to_the_open_oven();
    drag("Bowl", {2, 0});  // x below the oven's 2.68
    EXPECT_TRUE(game.traced("\"obj\":\"Bowl\",\"result\":\"hit\",\"handler\":\"_bowl_drag\""));

    // From the hit on, the bowl cannot be picked up until the tube is in place, however long the
    // player takes over the oven, the water, the charcoal and the stirring.
    auto no_drag_until = [&](const std::function<bool()>& done, double seconds) {
        return game.run_until(
            [&] {
                // The goal is tested first, because the bowl may become draggable at the very poll
                // that meets it, as it does when bowl_count reaches 1.
                if (done()) return true;
                EXPECT_FALSE(draggable("Bowl"));
                return false;
            },
            seconds);
    };
    for (int step = 0; step < 3; ++step) {
        // Steps 0, 1 and 2 are the door, the knob and the door again.
        const char* button = step == 1 ? "Oven_Button" : "Oven_Door";
        ASSERT_TRUE(no_drag_until([&] { return obj(button).tap_button().enabled; }, 10)) << step;
        game.tap_object(button);
    }
    for (const char* item : {"Water_Jug", "Charcoal_Bottle"}) {
        ASSERT_TRUE(no_drag_until([&] { return draggable(item); }, 10)) << item;
        drag(item, {-0.6f, 0});
    }
    ASSERT_TRUE(no_drag_until([&] { return draggable("Spoon"); }, 10));
    // Starting at 119 leaves one stroke to reach 120, which spares the test the whole stirring.
    script->a = 119;  // the last stroke; the counting itself is the stir counter's
    ASSERT_TRUE(no_drag_until([&] { return script->a == 120; }, 2));
    ASSERT_TRUE(no_drag_until([&] { return script->bowl_count == 1; }, 3));
    EXPECT_TRUE(draggable("Bowl"));

    // The same point as the first drop, with the opposite result: 2 is below the oven's limit of
    // 2.68 but above the tube's 1.85, so the second drop must be using its own rectangle.
    drag("Bowl", {2, 0});  // x above the tube's 1.85
    EXPECT_TRUE(game.traced("\"obj\":\"Bowl\",\"result\":\"miss\",\"handler\":\"_bowl_drag2\""));
    EXPECT_EQ(obj("Bowl").position(), (Vec3{0, 3.17f, 0}));
    EXPECT_TRUE(draggable("Bowl"));
}

TEST_F(Mascara, TheBowlComesOutOfTheOvenAtFullSizeAndNoLongerMovesWithIt) {
    up_to_the_open_oven();
    drag("Bowl", {0, -0.2f});
    for (int step = 0; step < 3; ++step) {
        const char* button = step == 1 ? "Oven_Button" : "Oven_Door";
        ASSERT_TRUE(game.run_until([&] { return obj(button).tap_button().enabled; }, 10)) << step;
        // Only before the last tap is the bowl known to be inside; this makes the null parent
        // further down a real change.
        if (step == 2) {
            EXPECT_EQ(obj("Bowl").parent(), &obj("Oven"));
        }
        game.tap_object(button);
    }
    SceneObject& bowl = obj("Bowl");
    // The bowl passes through this point on its way out, so the wait polls for it; a fixed pause
    // could miss it.
    ASSERT_TRUE(game.run_until([&] { return bowl.position() == Vec3{0, 2.84f, 0}; }, 2));
    EXPECT_EQ(bowl.local_scale(), (Vec3{1, 1, 0}));
    EXPECT_EQ(bowl.parent(), nullptr);
    // The jug becomes draggable once the bowl has settled, which makes it the signal for checking
    // the final places of bowl and oven.
    ASSERT_TRUE(game.run_until([&] { return draggable("Water_Jug"); }, 3));
    EXPECT_EQ(bowl.position(), (Vec3{-0.62f, -1.45f, 0}));
    EXPECT_EQ(obj("Oven").position(), (Vec3{5.93f, -0.21f, 0}));  // left without the bowl
    EXPECT_EQ(obj("Oven_Door").local_rotation(), (Vec3{0, 0, 0}));
    EXPECT_EQ(obj("Oven_Button").local_rotation(), (Vec3{0, 0, 0}));
    EXPECT_EQ(obj("Oven_Light").sprite->sprite, "Red_Light");
}

TEST_F(Mascara, TheDoorAndTheKnobIgnoreTapsWhileDisabled) {
    game.run(3);
    game.tap_object("Oven_Door");
    game.tap_object("Oven_Button");
    game.run(1);
    // The trace must lack the routines altogether: a tap on a disabled button may not even start
    // one.
    EXPECT_FALSE(game.traced("\"name\":\"oven_door_btn\""));
    EXPECT_FALSE(game.traced("\"name\":\"oven_btn\""));
}

TEST_F(Mascara, AMissedCoconutOilGoesHomeOpenWithItsHintStillHidden) {
    // (2.5, 2) lies outside the drop rectangle. A miss restores the position only; what the press
    // changed, the open sprite and the hidden hint, stays as it is.
    drop_when_draggable("Coconut_Oil", {2.5f, 2});
    SceneObject& oil = obj("Coconut_Oil");
    EXPECT_EQ(oil.position(), (Vec3{2.13f, -0.52f, 0}));
    EXPECT_EQ(plays("Up_Sound"), 1);
    EXPECT_EQ(oil.sprite->sprite, "Coconut_Oil_Open");
    EXPECT_FALSE(obj("Indication1").sprite->enabled);
    EXPECT_TRUE(draggable("Coconut_Oil"));
}

TEST_F(Mascara, TheCharcoalLidComesOffOnPressAndStaysOffAfterAMiss) {
    SceneObject& bottle = obj("Charcoal_Bottle");
    // Placing the bottle and attaching its drag by hand skips the recipe up to the charcoal.
    bottle.set_local_position({2.09f, -0.03f, 0});
    attach_drag<Mascara_Making_Drag>(bottle);
    game.frame();
    // The lid has to be on at first, or finding it gone after the drag would prove nothing.
    ASSERT_TRUE(bottle.child(0).active());
    drag("Charcoal_Bottle", {2.5f, 2});
    EXPECT_EQ(bottle.position(), (Vec3{2.09f, -0.03f, 0}));
    EXPECT_FALSE(bottle.child(0).active());
    // A further second gives any delayed routine or tween the time to put the lid back, if one
    // did.
    game.run(1);
    EXPECT_FALSE(bottle.child(0).active());
}

TEST_F(Mascara, TheSpoonStaysWhereItIsLetGoAndSoundsOnlyWhileHeld) {
    SceneObject& spoon = obj("Spoon");
    spoon.set_local_position({0.63f, -0.51f, 0});
    attach_drag<Mascara_Making_Drag>(spoon);
    game.frame();
    game->input().press({0.63f, -0.51f});
    game.frame();
    EXPECT_TRUE(obj("Spoon_Sound").audio_source().is_playing());
    EXPECT_EQ(spoon.sprite->sprite, "M_Spoon2");
    // The target is inside the clamp box, so the spoon's position equals the pointer's and can be
    // compared exactly.
    game->input().move({0.2f, -0.8f});
    game.frame();
    game->input().release({0.2f, -0.8f});
    game.frame();
    EXPECT_EQ(spoon.position(), (Vec3{0.2f, -0.8f, 0}));  // inside the clamp box, not sent home
    EXPECT_FALSE(obj("Spoon_Sound").audio_source().is_playing());
    EXPECT_EQ(spoon.sprite->sprite, "M_Spoon1");
    EXPECT_EQ(plays("Up_Sound"), 0);
}

TEST_F(Mascara, HintSevenLoopsWhileTheBowlWaitsOverTheTubeAndHidesWhenPressed) {
    // Starting this routine directly skips the recipe and brings the bowl to its place above the
    // tube, at (0, 3.17), where the press below lands.
    script->start_routine("spoon_wait", script->spoon_wait());
    ASSERT_TRUE(game.run_until([&] { return draggable("Bowl"); }, 3));
    game.run(1.2);  // past the first swing of its loop
    SceneObject& hint = obj("Indication7");
    EXPECT_TRUE(hint.sprite->enabled);
    EXPECT_TRUE(game->tweens().running_on(hint));
    game->input().press({0, 3.17f});
    game.frame();
    EXPECT_FALSE(hint.sprite->enabled);
    // Hiding is not enough: the looping tween has to end too, or it would go on moving an
    // invisible hint.
    EXPECT_FALSE(game->tweens().running_on(hint));
}

TEST_F(Mascara, TheTubeShowsThePouredMascaraAndTheBowlKeepsItsMixture) {
    SceneObject& tube = obj("Mascara_Lower");
    // Before the pour the filled window lies under the tube's body.
    EXPECT_LT(tube.child(0).sprite->order, tube.sprite->order);
    // The handler is called as a hit would call it, so no drag or earlier step is needed.
    script->_bowl_drag2(obj("Bowl"));
    game.run(1.5);
    EXPECT_EQ(tube.child(0).sprite->order, 18);
    EXPECT_GT(tube.child(0).sprite->order, tube.sprite->order);
    EXPECT_TRUE(obj("Bowl_Particle").particle_system().is_playing());
    game.run(1.5);                                              // the pour is over
    EXPECT_EQ(obj("Mixture1").local_scale(), (Vec3{1, 1, 0}));  // grown to (1, 1): it never shrinks
}

TEST_F(Mascara, NextAndHomeStoreTheNailPolishKeyAfterAPause) {
    struct Case {
        const char* message;
        const char* object_name;
        const char* scene_name;
    };
    for (Case c : {Case{"next", "nailpolish", "market"}, Case{"home", "mascara", "home"}}) {
        SCOPED_TRACE(c.message);
        SetUp();
        game.store().set("nailpolish", 0);
        // Set to the current item beforehand, so the two cases differ visibly: "next" replaces it
        // with "nailpolish", "home" leaves "mascara" in place.
        GameManager::Instance().object_name = "mascara";
        script->send(c.message);
        game.run(0.2);
        // Still 0 after 0.2 s and 1 after 0.4 s, so the store happens between the two.
        EXPECT_EQ(game.store().get("nailpolish"), 0);
        game.run(0.2);
        EXPECT_EQ(game.store().get("nailpolish"), 1);
        EXPECT_EQ(game->scene_name(), "Loading");
        EXPECT_EQ(GameManager::Instance().object_name, c.object_name);
        EXPECT_EQ(GameManager::Instance().scene_name, c.scene_name);
    }
}

TEST_F(Mascara, LeavingBeforeTheEndStoresNothing) {
    up_to_the_open_oven();
    game->load_scene("Selection");
    game.run(0.5);
    EXPECT_EQ(game->scene_name(), "Selection");
    // The key must be absent, not merely 0: leaving halfway writes nothing at all.
    EXPECT_FALSE(game.store().has("nailpolish"));
}

}  // namespace
}  // namespace mk
