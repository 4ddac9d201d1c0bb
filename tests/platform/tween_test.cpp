// Eases and tweens: loops, pause and play, rotations, delays and exact end values.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

TEST(Eases, KnownValues) {
    struct Case {
        Ease ease;
        float t, want;
    };
    // OutBack and InBack overshoot with s = 1.70158; OutBounce is the four-arc bounce.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.25f, 0.8174097f},
        {Ease::OutBack, 0.8f, 1.0464506f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InBack, 0.25f, -0.0641365f},
        {Ease::InBack, 0.9f, 0.5911720f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutBounce, 0.95f, 0.98453125f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(apply_ease(c.ease, c.t), c.want, 1e-5)
            << "ease " << static_cast<int>(c.ease) << " t=" << c.t;
    // Even the eases that leave the 0 to 1 range on the way must meet 0 and 1 at the ends, or a
    // tween would jump as it starts or stops.
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InBack, Ease::OutBounce}) {
        EXPECT_NEAR(apply_ease(e, 0), 0, 1e-6) << static_cast<int>(e);
        EXPECT_NEAR(apply_ease(e, 1), 1, 1e-6) << static_cast<int>(e);
    }
}

TEST(Tweens, DefaultEaseIsOutQuad) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    move_local_x(o, 8, 1);
    g.run(0.5);
    // No ease is set on this tween, so the default applies: at half time OutQuad stands at 1 -
    // 0.5² = 0.75 of the way.
    EXPECT_NEAR(o.local_position().x, 8 * 0.75f, 1e-5);
}

TEST(Tweens, Loops) {
    struct Case {
        const char* name;
        int loops;
        Loop type;
        double at;
        float want;
        bool still_running;
    };
    // 0 -> 10 over 1 s, linear.
    const Case cases[] = {
        {"restart 2, first pass", 2, Loop::Restart, 0.25, 2.5f, true},
        {"restart 2, second pass starts over", 2, Loop::Restart, 1.25, 2.5f, true},
        {"restart 2, done at the end", 2, Loop::Restart, 2.0, 10, false},
        {"yoyo 2, on the way back", 2, Loop::Yoyo, 1.25, 7.5f, true},
        {"yoyo 2, done where it began", 2, Loop::Yoyo, 2.0, 0, false},
        {"yoyo 3, out again", 3, Loop::Yoyo, 2.25, 2.5f, true},
        {"yoyo 3, done at the far end", 3, Loop::Yoyo, 3.0, 10, false},
        {"restart endless", -1, Loop::Restart, 100.25, 2.5f, true},
        {"yoyo endless, odd pass goes back", -1, Loop::Yoyo, 101.25, 7.5f, true},
        {"yoyo endless, even pass goes out", -1, Loop::Yoyo, 100.25, 2.5f, true},
    };
    // The loop count is the number of passes, and -1 never ends. Yoyo with 2 passes at 1.25 s is a
    // quarter into the way back, so x = 10 - 2.5 = 7.5; Restart at the same moment is a quarter
    // into a new pass from 0, so x = 2.5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        SceneObject& o = g->spawn("O");
        move_local_x(o, 10, 1).ease(Ease::Linear).loops(c.loops, c.type);
        g.run(c.at);
        EXPECT_NEAR(o.local_position().x, c.want, 1e-4);
        // A finished tween must also leave the list; an endless one is still there after a hundred
        // passes.
        EXPECT_EQ(g->tweens().size(), c.still_running ? 1u : 0u);
    }
}

TEST(Tweens, PauseAndPlayByIdResumeWherePaused) {
    TestGame g;
    SceneObject& a = g->spawn("A");
    SceneObject& b = g->spawn("B");
    move_local_x(a, 10, 1).ease(Ease::Linear).id("slide");
    move_local_x(b, 10, 1).ease(Ease::Linear).id("other");
    g.run(0.5);
    g->tweens().pause("slide");
    // Two seconds is far more than the half second "slide" has left, so a pause that did not hold
    // would show as x = 10.
    g.run(2);
    EXPECT_FLOAT_EQ(a.local_position().x, 5);
    // A paused tween does not count as running on its object, yet it is kept, since play() finds
    // it again by its id.
    EXPECT_FALSE(g->tweens().running_on(a));
    EXPECT_FLOAT_EQ(b.local_position().x, 10) << "another id runs on";
    g->tweens().play("slide");
    // Play goes on from the paused moment: 0.5 s + 0.25 s of a 1 s tween gives 7.5. Starting over
    // would give 2.5.
    g.run(0.25);
    EXPECT_FLOAT_EQ(a.local_position().x, 7.5f);
    g.run(0.25);
    EXPECT_EQ(a.local_position().x, 10);
    EXPECT_EQ(g->tweens().size(), 0u);
}

TEST(Tweens, MadePausedWaitsForPlayThenRunsFromTheStart) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    move_local_x(o, 10, 1).ease(Ease::Linear).id("later").paused(true);
    // Longer than the whole tween. If the wait counted as elapsed time, play() would jump straight
    // to 10 instead of reaching 2.5 a quarter second later.
    g.run(3);
    EXPECT_EQ(o.local_position().x, 0);
    g->tweens().play("later");
    g.run(0.25);
    EXPECT_FLOAT_EQ(o.local_position().x, 2.5f);
}

TEST(Tweens, RotationTakesTheShortWayOnEachAxis) {
    struct Case {
        Vec3 from, to, half;
    };
    // The half-way angles are not wrapped into 0 to 360: from 350 to 10 the turn is +20, so the
    // middle reads 360 and not 0.
    const Case cases[] = {
        {{350, 10, 0}, {10, 350, 180}, {360, 0, 90}},  // +20, -20, and 180 goes up
        {{0, 0, 270}, {0, 0, 0}, {0, 0, 315}},
        {{90, 0, 0}, {-90, 0, 0}, {180, 0, 0}},     // a half turn either way: +180
        {{0, 0, 0}, {0, 0, 720 + 30}, {0, 0, 15}},  // whole turns in the end value are dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " -> " << c.to.x
                                        << "," << c.to.y << "," << c.to.z);
        TestGame g;
        SceneObject& o = g->spawn("O");
        o.set_local_rotation(c.from);
        rotate(o, c.to, 1).ease(Ease::Linear);
        g.run(0.5);
        EXPECT_NEAR(o.rotation().x, c.half.x, 1e-3);
        EXPECT_NEAR(o.rotation().y, c.half.y, 1e-3);
        EXPECT_NEAR(o.rotation().z, c.half.z, 1e-3);
        g.run(0.5);
        // The end is the value as it was asked for, not where the short way arrives: the last case
        // turns by 30 but finishes reading 750, and the first moves up towards 370 and finishes at
        // 10.
        EXPECT_EQ(o.rotation(), c.to);
    }
}

TEST(Tweens, ASpinTurnsTheWholeWay) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    // By the short way 0 to -360 is no turn at all, so spin() is what makes it move.
    rotate(o, {0, 0, -360}, 1).ease(Ease::Linear).loops(-1).spin();
    g.run(0.25);
    EXPECT_NEAR(o.rotation().z, -90, 1e-3);
    g.run(1.0);
    // At 1.25 s a quarter of the second pass is done. Reading -90 shows that loops() without a
    // type restarts; a yoyo would be on its way back at -270.
    EXPECT_NEAR(o.rotation().z, -90, 1e-3);  // the next turn
}

TEST(Tweens, DurationZeroSetsAtOnce) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    o.sprite = SpriteRenderer{};
    // With no duration the value is written inside the call and no tween is kept, so the handle is
    // empty and chained calls on it must be tolerated.
    TweenHandle h = move(o, {1, 2}, 0);
    h.ease(Ease::OutBack).id("x").loops(-1);  // harmless on a tween that is already over
    EXPECT_EQ(h.get(), nullptr);
    EXPECT_EQ(o.local_position(), (Vec3{1, 2, 0}));
    fade(o, 0.25f, 0);
    EXPECT_EQ(o.sprite->color.a, 0.25f);
    EXPECT_EQ(g->tweens().size(), 0u);
}

TEST(Tweens, TwoDimensionalEndPointsSetZToZero) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    o.set_local_position({0, 0, 5});
    move(o, {4, 2}, 1).ease(Ease::Linear);
    g.run(0.5);
    // Z is tweened like the other axes, from 5 to 0, so it is half-way at 2.5; it neither stays at
    // 5 nor drops to 0 at the start.
    EXPECT_NEAR(o.local_position().z, 2.5f, 1e-5);
    g.run(0.5);
    EXPECT_EQ(o.local_position(), (Vec3{4, 2, 0}));
}

TEST(Tweens, DelayHoldsTheStartValue) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    move_local_x(o, 10, 1).ease(Ease::Linear).delay(0.5);
    g.run(0.5);
    EXPECT_EQ(o.local_position().x, 0);
    // A tween still in its delay already counts as running on the object, although it has moved
    // nothing.
    EXPECT_TRUE(g->tweens().running_on(o));
    // 0.75 s less the 0.5 s delay leaves a quarter of the move, so x = 2.5; the end comes at delay
    // plus duration, 1.5 s.
    g.run(0.25);
    EXPECT_FLOAT_EQ(o.local_position().x, 2.5f);
    g.run(0.75);
    EXPECT_EQ(o.local_position().x, 10);
    EXPECT_EQ(g->tweens().size(), 0u);
}

TEST(Tweens, AFinishedTweenLeavesExactlyItsEndValue) {
    // 0.37 s is 22.2 frames at 60 a second, so that end falls between two frames.
    const double durations[] = {0.37, 1.0 / 3, 0.1, 2.05};
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::InBack, Ease::OutBounce})
        for (double d : durations) {
            SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(e) << " d=" << d);
            TestGame g;
            SceneObject& o = g->spawn("O");
            // Start and end values that binary floats cannot hold exactly: adding up start and
            // difference could miss the end by a rounding step, and the exact comparisons below
            // would catch it.
            o.set_local_position({0.123f, -4.56f, 0});
            o.sprite = SpriteRenderer{};
            move(o, {7.77f, 1.0f / 3}, d).ease(e);
            scale_y(o, 0.7f, d).ease(e);
            fade(o, 0.1f, d).ease(e);
            g.run(d + 1.0 / 60);
            EXPECT_EQ(o.local_position(), (Vec3{7.77f, 1.0f / 3, 0}));
            EXPECT_EQ(o.local_scale().y, 0.7f);
            EXPECT_EQ(o.sprite->color.a, 0.1f);
            EXPECT_EQ(g->tweens().size(), 0u);
        }
}

TEST(Tweens, OfTwoOnOnePropertyTheLaterWritesLast) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    move_local_x(o, 10, 1).ease(Ease::Linear);
    move_local_x(o, -10, 0.5).ease(Ease::Linear);
    g.run(0.25);
    // The first tween alone would stand at 2.5 here. The second is half done at -5, and it wins
    // because it was made later and writes after the first.
    EXPECT_FLOAT_EQ(o.local_position().x, -5);
    g.run(0.5);  // the later one is done; the first goes on writing
    EXPECT_FLOAT_EQ(o.local_position().x, 7.5f);
    g.run(0.25);
    EXPECT_EQ(o.local_position().x, 10);
}

TEST(Tweens, TweenOfAnObjectThatIsGoneIsRemoved) {
    TestGame g;
    SceneObject& o = g->spawn("O");
    // Endless, so it cannot leave the list by finishing; just the loss of its object can remove
    // it.
    move_local_x(o, 10, 5).loops(-1);
    g.frame();
    // From the frame that carries out this load the reference o is dangling, so the checks below
    // look the object up by name.
    g->load_scene("empty");
    g.frame();
    EXPECT_EQ(g->find_any("O"), nullptr);
    EXPECT_EQ(g->tweens().size(), 0u);
    g.frames(3);  // nothing writes to the freed object (the sanitizer build would say)
}

TEST(Tweens, APropertyTheObjectLacksNamesTheObject) {
    TestGame g;
    SceneObject& parent = g->spawn("Tray");
    SceneObject& o = g->spawn("Lid", &parent);
    try {
        // The missing sprite renderer is reported by the call itself, before any frame runs, and
        // the message gives the path from the root object down.
        fade(o, 0, 1);
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("'Tray/Lid' has no sprite renderer"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace mk
