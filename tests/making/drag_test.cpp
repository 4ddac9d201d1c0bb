// The making scenes' drag component, on the blush-on rules and a small scene.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/blushon/Blushon_Making_Script.h"
#include "making/conventions.h"

namespace mk {
namespace {

using test::TestGame;

class Drag : public ::testing::Test {
  protected:
    void SetUp() override {
        game->load_scene_now("drag_test");
        game.frame();
    }
    SceneObject& obj(const char* name) { return game->get(name); }
    // Press on the object's position, move by (dx, dy) over a few frames, release there.
    void drag_by(SceneObject& o, Vec2 d) {
        Vec3 p = o.position();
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
    // The same, landing exactly on `to`: pressed where the object is, it has no grab offset.
    void drag_to(SceneObject& o, Vec2 to) {
        Vec3 p = o.position();
        game->input().press({p.x, p.y});
        game.frame();
        game->input().move({(p.x + to.x) / 2, (p.y + to.y) / 2});
        game.frame();
        game->input().move(to);
        game.frame();
        game->input().release(to);
        game.frame();
    }
    int plays(const char* sound) {
        return game.count_traced(std::string("\"obj\":\"") + sound + "\",\"action\":\"play\"");
    }
    TestGame game;
};

TEST_F(Drag, AttachingBringsAColliderWhereThereIsNone) {
    SceneObject& table = obj("Table");
    ASSERT_FALSE(table.collider);
    attach_drag<Blushon_Making_Drag>(table);
    EXPECT_TRUE(table.collider);
    EXPECT_TRUE(table.has<DragBehaviour>());
}

TEST_F(Drag, ADroppedObjectGetsAColliderTheSizeOfItsSpriteWithItsNextDrag) {
    SceneObject& wax = obj("Wax");
    wax.remove_collider();
    game.frame();
    ASSERT_FALSE(wax.collider);
    attach_drag<Blushon_Making_Drag>(wax);
    EXPECT_FLOAT_EQ(wax.collider->size.x, 1.6f);           // the sprite's 1.6 x 0.6
    EXPECT_FLOAT_EQ(wax.collider->size.y, kMinTouchSide);  // grown for a finger; the art stays
}

TEST_F(Drag, AMadeColliderIsAtLeastAFingerWideAtTheObjectsScale) {
    SceneObject& wax = obj("Wax");
    wax.remove_collider();
    game.frame();
    wax.set_local_scale({0.25f, 2.0f, 1.0f});
    attach_drag<Blushon_Making_Drag>(wax);
    EXPECT_FLOAT_EQ(wax.collider->size.x * 0.25f, kMinTouchSide);
    EXPECT_FLOAT_EQ(wax.collider->size.y, 0.6f);  // 1.2 world units already
}

TEST_F(Drag, AnObjectWithoutADragComponentCannotBeMoved) {
    SceneObject& bowl = obj("Bowl");
    Vec3 before = bowl.position();
    drag_by(bowl, {1, 1});
    EXPECT_EQ(bowl.position(), before);
}

TEST_F(Drag, ADropOnAnyEdgeOfTheRectangleMissesAndGoesHomeAtOnce) {
    // The wax's rectangle is x in (-2.79, 1), y in (-1.58, 2.21), strict on every edge: on an
    // edge it misses, a little inside the same edge it hits.
    struct Case {
        const char* edge;
        Vec2 on, inside;
    };
    const Case cases[] = {
        {"x max", {1.0f, 1.0f}, {0.99f, 1.0f}},
        {"x min", {-2.79f, 1.0f}, {-2.78f, 1.0f}},
        {"y max", {-0.5f, 2.21f}, {-0.5f, 2.2f}},
        {"y min", {-0.5f, -1.58f}, {-0.5f, -1.57f}},
    };
    const Vec3 home{0.5f, 1.0f, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        game->load_scene_now("drag_test");
        game.trace().clear();
        SceneObject& wax = obj("Wax");
        wax.set_local_position(home);
        attach_drag<Blushon_Making_Drag>(wax);
        game.frame();

        drag_to(wax, c.on);
        EXPECT_EQ(wax.position(), home);  // home, no tween
        EXPECT_FALSE(game->tweens().running_on(wax));
        EXPECT_EQ(plays("Up_Sound"), 1);
        EXPECT_TRUE(wax.has<DragBehaviour>());
        EXPECT_TRUE(game.traced("\"obj\":\"Wax\",\"result\":\"miss\""));
        // The press effects stay: the hint stays hidden and the opened sprite stays.
        EXPECT_EQ(wax.sprite->sprite, "wax_open");
        EXPECT_FALSE(obj("Indication1").sprite->enabled);

        drag_to(wax, c.inside);
        EXPECT_FALSE(wax.has<DragBehaviour>());
        EXPECT_TRUE(game.traced("\"obj\":\"Wax\",\"result\":\"hit\""));
    }
}

TEST_F(Drag, AHitRemovesTheComponentAndColliderAndCallsTheHandlerOnce) {
    SceneObject& wax = obj("Wax");
    wax.set_local_position({0.5f, 1.0f, 0});
    attach_drag<Blushon_Making_Drag>(wax);
    game.frame();
    drag_by(wax, {-0.4f, -0.2f});
    EXPECT_FALSE(wax.has<DragBehaviour>());
    EXPECT_FALSE(wax.collider);
    EXPECT_EQ(game.count_traced("\"routine\",\"behaviour\":\"Blushon_Making_Script\",\"name\":\"wax_wait\""),
              1);
    // No longer reacts to the pointer.
    Vec3 p = wax.position();
    game.run(0.4);  // the handler's tilt to the pour point ends
    Vec3 at = wax.position();
    EXPECT_NEAR(at.x, 0.42f, 1e-4);
    drag_by(wax, {1, 1});
    EXPECT_EQ(wax.position(), at);
    (void)p;
}

TEST_F(Drag, WaxPickedUpWhileItStillPopsLeavesItsHintHidden) {
    SceneObject& wax = obj("Wax");
    ASSERT_TRUE(game.run_until([&] { return wax.has<DragBehaviour>(); }, 2));
    game.run(0.35);  // it has arrived and pops
    Vec3 p = wax.position();
    game->input().press({p.x, p.y});
    game.run(0.5);  // held through the end of the opening
    EXPECT_FALSE(obj("Indication1").sprite->enabled);
    game->input().release({p.x, p.y});
    game.run(1);
    EXPECT_FALSE(obj("Indication1").sprite->enabled);
}

TEST_F(Drag, TheBowlsFirstDropIsForTheOvenAndItsSecondForTheKit) {
    // Let go at (0, 1): inside the oven's rectangle (y below 1.98), outside the kit's (above 0.63).
    auto& script = game->get_behaviour<Blushon_Making_Script>();
    for (int turn : {1, 0}) {  // the miss first: a hit starts the bake, which this scene lacks
        SCOPED_TRACE(turn);
        script.bowl_turn = turn;
        SceneObject& bowl = obj("Bowl");
        bowl.set_local_position({-0.5f, 0.5f, 0});
        attach_drag<Blushon_Making_Drag>(bowl);
        game.frame();
        drag_by(bowl, {0.5f, 0.5f});
        bool hit = turn == 0;
        EXPECT_EQ(bowl.has<DragBehaviour>(), !hit);
        EXPECT_EQ(game.traced(hit ? "\"result\":\"hit\",\"handler\":\"_bowl_drag\""
                                  : "\"result\":\"miss\",\"handler\":\"_bowl_drag2\""),
                  true);
    }
}

TEST_F(Drag, TheSpoonIsClampedWithZZeroAndFollowsVertically) {
    SceneObject& spoon = obj("Spoon");
    spoon.set_local_position({0.8f, -0.21f, 0.5f});
    attach_drag<Blushon_Making_Drag>(spoon);
    game.frame();
    game->input().press({0.8f, -0.21f});
    game.frame();
    EXPECT_EQ(plays("Spoon_Sound"), 1);
    EXPECT_EQ(spoon.sprite->sprite, "Spoon2");
    game->input().move({5.0f, -0.1f});
    game.frame();
    EXPECT_EQ(spoon.position(), (Vec3{2.12f, -0.1f, 0}));
    game->input().move({5.0f, 3.0f});
    game.frame();
    EXPECT_EQ(spoon.position(), (Vec3{2.12f, 0.37f, 0}));
    game->input().move({-5.0f, -3.0f});
    game.frame();
    EXPECT_EQ(spoon.position(), (Vec3{-0.41f, -0.46f, 0}));
    game->input().release({-5.0f, -3.0f});
    game.frame();
    // Let go, the blush-on spoon goes back to where it was pressed.
    EXPECT_EQ(spoon.position(), (Vec3{0.8f, -0.21f, 0.5f}));
    EXPECT_EQ(spoon.sprite->sprite, "Spoon1");
    EXPECT_FALSE(spoon.audio);
    EXPECT_FALSE(obj("Spoon_Sound").audio->is_playing());
    EXPECT_TRUE(spoon.has<DragBehaviour>());  // a stirring tool has no drop rectangle
}

TEST_F(Drag, ASecondFingerNeitherDragsNorMoves) {
    SceneObject& wax = obj("Wax");
    SceneObject& spoon = obj("Spoon");
    wax.set_local_position({0.5f, 1.0f, 0});
    attach_drag<Blushon_Making_Drag>(wax);
    attach_drag<Blushon_Making_Drag>(spoon);
    game.frame();
    EXPECT_FALSE(game->input().multi_touch());

    game->input().press({0.5f, 1.0f});
    game.frame();
    game->input().press({0.8f, -0.21f}, 1);  // a second finger on the spoon
    game->input().move({1.5f, 0.3f}, 1);
    game.frame();
    EXPECT_EQ(spoon.position(), (Vec3{0.8f, -0.21f, 0}));
    EXPECT_EQ(wax.position(), (Vec3{0.5f, 1.0f, 0}));
    game->input().release({1.5f, 0.3f}, 1);
    game.frame();
    EXPECT_TRUE(game->input().down());  // the first finger still holds the wax
    game->input().release({0.5f, 1.0f});
    game.frame();
    EXPECT_EQ(plays("Down_Sound"), 1);
}

TEST_F(Drag, ABottleMissShowsItsChild2Again) {
    SceneObject& bottle = obj("Pink_Bottle");
    attach_drag<Blushon_Making_Drag>(bottle);
    game.frame();
    game->input().press({2.22f, -0.49f});
    game.frame();
    EXPECT_FALSE(bottle.child(2).active_self());
    game->input().move({2.5f, -1.0f});
    game.frame();
    game->input().release({2.5f, -1.0f});
    game.frame();
    EXPECT_TRUE(bottle.child(2).active_self());
    EXPECT_EQ(bottle.position(), (Vec3{2.22f, -0.49f, 0}));
}

}  // namespace
}  // namespace mk
