// The nail-polish scene's own rules, on its real scene.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/conventions.h"
#include "making/nailpolish/NailPolish_Making_Script.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

using test::TestGame;

// Each test begins two seconds into the nail-polish scene, when colours can already be chosen.
// Colours are picked by sending the script its button messages, and jars, spoon and bowl are then
// moved by separate press, move and release helpers, so a test can let something else happen while
// an object is held. The outcome is read from the script's chosen colour, the objects' positions
// and components, and the trace.
class NailPolish : public ::testing::Test {
  protected:
    void SetUp() override {
        test::reset_game_state();
        game->load_scene_now("NailPolish_Making");
        game.frame();
        script = &game->get_behaviour<NailPolish_Making_Script>();
        game.run(2);  // the bowl is in and the colour table has come down
    }
    SceneObject& obj(const char* name) { return game->get(name); }
    int drags_on(const char* name) {
        int n = 0;
        // Counts the components one by one, since has<DragBehaviour>() gives the same answer for
        // one as for two.
        for (const auto& b : obj(name).behaviours()) n += dynamic_cast<DragBehaviour*>(b.get()) != nullptr;
        return n;
    }
    int plays(const char* sound) {
        return game.count_traced(std::string("\"obj\":\"") + sound + "\",\"action\":\"play\"");
    }
    void choose(const char* message) {
        script->send(message);
        // The message only starts a routine; 0.7 s lets it finish, with the jar in place and
        // draggable.
        game.run(0.7);
    }
    void press_on(SceneObject& o) {
        Vec3 p = o.position();
        game->input().press({p.x, p.y});
        game.frame();
    }
    // Moves the pressed pointer so that the held object reaches `to`, over a few frames.
    void move_to(SceneObject& o, Vec2 to) {
        Vec2 start = game->input().position();
        Vec3 at = o.position();
        // The pointer is shifted by the distance the object still has to go, not sent to the
        // target itself, which keeps any grab offset. With the object at x 1 and the pointer at
        // 1.1, a target of -0.9 moves the pointer by -1.9 to -0.8.
        Vec2 d{to.x - at.x, to.y - at.y};
        for (int i = 1; i <= 6; ++i) {
            float k = static_cast<float>(i) / 6;
            game->input().move({start.x + d.x * k, start.y + d.y * k});
            game.frame();
        }
    }
    void release() {
        game->input().release(game->input().position());
        game.frame();
    }
    // z is left out, so only the place on screen counts.
    static float distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    TestGame game;
    NailPolish_Making_Script* script = nullptr;
};

TEST_F(NailPolish, TheSameColourTwiceLeavesOneDragComponentOnItsJar) {
    choose("green_btn");
    choose("green_btn");
    EXPECT_EQ(drags_on("Green_Color_Jar"), 1);
    EXPECT_EQ(script->color_select, "Green");
}

TEST_F(NailPolish, ATapWhileTheTableLeavesComesTooLateToChangeThePouredColour) {
    choose("pink_btn");
    SceneObject& pink = obj("Pink_Color_Jar");
    press_on(pink);
    move_to(pink, {-0.9f, 0.2f});
    release();
    script->send("blue_btn");
    game.run(0.7);
    EXPECT_EQ(script->color_select, "Pink");
    EXPECT_FALSE(obj("Blue_Color_Jar").has<DragBehaviour>());
    // x 4.74 is the blue jar's waiting place: the late tap did not bring it in.
    EXPECT_NEAR(obj("Blue_Color_Jar").local_position().x, 4.74f, 1e-3);
}

// A quick child can hold the pink jar while a tap on blue is on its way: the jar poured is pink,
// so the colour is pink, and the blue jar that tap brought on cannot follow it into the bowl.
TEST_F(NailPolish, AJarHeldWhileAnotherColourIsTappedIsTheColourPoured) {
    choose("pink_btn");
    SceneObject& pink = obj("Pink_Color_Jar");
    press_on(pink);
    script->send("blue_btn");
    game.run(0.7);  // the tap's routine has run: blue is chosen, and draggable
    // Both asserts make sure that the tap really took effect while pink was held; otherwise the
    // checks after the drop would pass without testing anything.
    ASSERT_EQ(script->color_select, "Blue");
    ASSERT_TRUE(obj("Blue_Color_Jar").has<DragBehaviour>());
    move_to(pink, {-0.9f, 0.2f});
    release();
    EXPECT_TRUE(game.traced("\"obj\":\"Pink_Color_Jar\",\"result\":\"hit\""));
    // The drop itself sets the colour back from Blue to that of the jar that was poured.
    EXPECT_EQ(script->color_select, "Pink");
    game.frame();
    EXPECT_FALSE(obj("Blue_Color_Jar").has<DragBehaviour>());
    game.run(0.5);
    EXPECT_NEAR(obj("Blue_Color_Jar").local_position().x, 4.74f, 1e-3);
    EXPECT_EQ(obj("Color_in_Bowl").sprite_renderer().sprite,
              game->load_sprite("NailPolish/NailPolish_Color_in_Bowl/Pink_Color"));
}

TEST_F(NailPolish, TheSpoonGoesHomeWithUpSoundWhereverItIsLetGoAndNeverPlaysItsStirSound) {
    SceneObject& spoon = obj("Spoon");
    spoon.set_local_position({0.43f, -0.18f, 0});
    attach_drag<NailPolish_Making_Drag>(spoon);
    game.frame();
    const Vec3 home = spoon.position();
    press_on(spoon);
    EXPECT_EQ(spoon.sprite_renderer().sprite, game->load_sprite("N_Spoon2"));
    // Even a spot near the middle of the scene counts as letting go: the spoon has no place to
    // stay, unlike a tool that remains where it is dropped.
    move_to(spoon, {1.4f, 0.3f});
    release();
    EXPECT_LT(distance(spoon.position(), home), 1e-4f);
    EXPECT_EQ(plays("Up_Sound"), 1);
    EXPECT_EQ(plays("Spoon_Sound"), 0);
    EXPECT_EQ(spoon.sprite_renderer().sprite, game->load_sprite("N_Spoon1"));
}

TEST_F(NailPolish, ABowlLetGoOffTheBottleGoesHomeAndItsHintLoopsOnFromWhereItPaused) {
    obj("Color_Table").set_local_position({0, 6.22f, 0});  // gone with the poured jar
    script->start_routine("spoon_wait", script->spoon_wait());
    SceneObject& bowl = obj("Bowl");
    ASSERT_TRUE(game.run_until([&] { return bowl.has<DragBehaviour>(); }, 3));
    SceneObject& hint = obj("Indication1");
    const Vec3 start = hint.position();
    // Lets the hint move away from its start, so that pausing and starting over can be told apart.
    game.run(0.2);
    const Vec3 home = bowl.position();
    press_on(bowl);
    EXPECT_FALSE(hint.sprite_renderer().enabled);
    const Vec3 paused = hint.position();
    // At y 0.05 the bowl is just under the rectangle's lower edge of 0.1, so the drop misses.
    move_to(bowl, {-0.3f, 0.05f});  // y-min is 0.1
    // Time passes while the bowl is held, and the hint must not have moved in it.
    game.run(0.3);
    EXPECT_LT(distance(hint.position(), paused), 1e-4f);
    release();
    EXPECT_TRUE(game.traced("\"obj\":\"Bowl\",\"result\":\"miss\""));
    EXPECT_LT(distance(bowl.position(), home), 1e-4f);
    EXPECT_TRUE(hint.sprite_renderer().enabled);
    EXPECT_LT(distance(hint.position(), paused), 0.1f);  // one frame on from there, not from the start
    // Gives the check above its meaning: the pause point is over 0.3 from the start, so a hint
    // within 0.1 of it cannot have begun again.
    EXPECT_GT(distance(paused, start), 0.3f);
    EXPECT_TRUE(bowl.has<DragBehaviour>());
}

TEST_F(NailPolish, HomeCelebratesAllFiveThenLeadsToTheHubAndStoresNothing) {
    GameManager::Instance().object_name = "nailpolish";
    script->send("home");
    game.run(0.2);
    EXPECT_EQ(game->scene_name(), "NailPolish_Making");
    game.run(0.2);
    EXPECT_EQ(game->scene_name(), "Loading");
    EXPECT_EQ(GameManager::Instance().scene_name, "celebrate");
    EXPECT_EQ(GameManager::Instance().object_name, "nailpolish");
    // No key event may appear in the trace, since this scene's end has nothing to store.
    EXPECT_FALSE(game.traced("\"ev\":\"key\""));
    ASSERT_TRUE(game.run_until([&] { return game->scene_name() == "Celebration"; }, 8));
    // This has to be checked before the run goes on to the hub, because the trace is searched as a
    // whole and would include a later advert.
    EXPECT_FALSE(game.traced("\"kind\":\"interstitial\"")) << "an advert before the celebration";
    ASSERT_TRUE(game.run_until([&] { return game->scene_name() == "Selection"; }, 8));
    EXPECT_TRUE(game.traced("\"obj\":\"Fanfare_Sound\",\"action\":\"play\""));
    EXPECT_EQ(game.count_traced("\"obj\":\"Pop_Sound\",\"action\":\"play\""), 5);
    game.frame();
    // With no key stored, finishing this scene has not unlocked these buttons in the hub.
    EXPECT_FALSE(game->get("EyeShade").tap_button().enabled);
    EXPECT_FALSE(game->get("NailPolish").tap_button().enabled);
}

}  // namespace
}  // namespace mk
