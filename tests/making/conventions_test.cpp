// The making scenes' shared steps.
#include "making/conventions.h"

#include <gtest/gtest.h>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Host is an empty behaviour that gives the shared steps something to run on in an otherwise empty
// scene. The tests start a hint or a pop from it, run the clock and compare positions and scales
// at chosen moments.
class Host : public Behaviour {};

TEST(Hints, AReShownPointerResumesItsLoopWherePaused) {
    TestGame game;
    game->load_scene_now("empty");
    SceneObject& hint = game->spawn("Indication3");
    hint.sprite = SpriteRenderer{};
    hint.sprite->enabled = false;
    Behaviour& self = game->spawn("Script").add(std::make_unique<Host>());

    show_hint_move(self, 3, {1, 0}, 1.0);
    EXPECT_TRUE(hint.sprite->enabled);
    game.run(1.5);  // there and half way back
    EXPECT_NEAR(hint.local_position().x, 0.5f, 1e-3);
    hide_hint(self, 3);
    EXPECT_FALSE(hint.sprite->enabled);
    // Two seconds hidden do not count towards the loop, which stays at 1.5 s.
    game.run(2);
    EXPECT_NEAR(hint.local_position().x, 0.5f, 1e-3);
    reshow_hint(self, 3);
    EXPECT_TRUE(hint.sprite->enabled);
    // The loop is now at 1.75 s, three quarters of the way back from 1 to 0.
    game.run(0.25);
    EXPECT_NEAR(hint.local_position().x, 0.25f, 1e-3);
    game.run(0.5);  // endless: it turns round again
    EXPECT_NEAR(hint.local_position().x, 0.25f, 1e-3);
}

TEST(Pop, GrowsThenSettlesBackToOne) {
    TestGame game;
    game->load_scene_now("empty");
    SceneObject& o = game->spawn("Thing");
    Behaviour& self = game->spawn("Script").add(std::make_unique<Host>());
    self.start_routine("pop", pop(o));
    // The peak comes at 0.2 s, and the next 0.1 s bring it back.
    game.run(0.2);
    EXPECT_FLOAT_EQ(o.local_scale().x, 1.2f);
    game.run(0.1);
    EXPECT_EQ(o.local_scale(), (Vec3{1, 1, 0}));
}

}  // namespace
}  // namespace mk
