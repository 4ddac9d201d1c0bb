// The pointer: which object a press hits, the press/drag/release callbacks, tap buttons, and
// removals asked for from inside a release.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Feeds presses, moves and releases to the input, steps frames and counts what reaches the
// behaviours. The callbacks run inside the frame, not when the event is fed in, so a test has to
// step a frame before it looks. A press picks the front collider under the pointer, and that
// object keeps the drags and the release until the finger lifts. A tap button goes further and
// sends a named message to a behaviour, which may start a step routine. Removals asked for in a
// callback take effect at the end of the frame.
class Touches : public Behaviour {
  public:
    int presses = 0, drags = 0, releases = 0;
    Vec2 last_drag;
    void on_press() override { ++presses; }
    void on_drag() override {
        ++drags;
        last_drag = engine().input().position();
    }
    void on_release() override { ++releases; }
};

// A tap-button receiver.
class Clicker : public Behaviour {
  public:
    int clicks = 0, steps = 0;
    void click() { ++clicks; }
    Routine step() {  // a step that disables nothing for a while, as the recipes' do
        // Counted before the wait, so it tells how many steps began, not how many ended.
        ++steps;
        co_await wait(0.5);
    }
};

// Removes itself and its object's collider when released, then carries on. It is gone after
// that frame, so it reports to the test through a pointer.
class SelfRemover : public Behaviour {
  public:
    struct Report {
        bool finished_release = false, collider_seen_after = false;
    };
    Report* report = nullptr;
    void on_release() override {
        // The removal is put off to the end of the frame; were it done at once, the lines below
        // would use a destroyed object.
        object().remove(*this);
        object().remove_collider();
        report->collider_seen_after = object().collider.has_value();
        report->finished_release = true;
    }
};

// The first name is what attach() looks up, and the message names are what a TapButton or send()
// may ask for. Touches and SelfRemover take no messages.
void register_types(BehaviourRegistry& r) {
    r.add<Touches>("Touches");
    r.add<Clicker>("Clicker", [](TypeBuilder<Clicker>& t) {
        t.message("click", &Clicker::click).message("step", &Clicker::step);
    });
    r.add<SelfRemover>("SelfRemover");
}

// Makes an object with a bare collider and no sprite, so it is hit by its collider order until a
// test adds a sprite.
SceneObject& box(TestGame& g, const std::string& name, Vec3 pos, Vec2 size = {1, 1}) {
    SceneObject& o = g->spawn(name);
    o.set_local_position(pos);
    o.collider = BoxCollider{};
    o.collider->size = size;
    return o;
}

// Attaches the behaviour and runs one frame, so that its start is over before any input arrives.
// That frame moves the whole game on, including whatever was attached earlier.
template <class T>
T& with(TestGame& g, SceneObject& o, const char* type) {
    T& b = g.attach<T>(o, type);
    g.frame();  // started
    return b;
}

TEST(HitTest, FrontMostWins) {
    struct Layer {
        std::optional<int> sprite_order;  // none: a bare collider
        int collider_order;
        float z;
        bool active = true, collider_enabled = true;
    };
    struct Case {
        const char* name;
        Layer a, b;  // a is made first
        const char* want;
    };
    // The numbers are sprite order, collider order and z. With a sprite only the sprite order
    // ranks: B with sprite 0 and collider 9 loses to A with sprite 3. Without one the collider
    // order stands in, so a bare 5 beats that same 3.
    const Case cases[] = {
        {"higher sorting order, though further away", {0, 0, 0}, {1, 0, 5}, "B"},
        {"order beats z", {2, 0, 5}, {1, 0, -5}, "A"},
        {"equal order: nearer z", {0, 0, -1}, {0, 0, 0}, "A"},
        {"equal order and z: later in load order", {0, 0, 0}, {0, 0, 0}, "B"},
        {"a bare collider sorts by its collider order", {3, 0, 0}, {std::nullopt, 5, 0}, "B"},
        {"a sprite's order counts, not its collider's", {3, 0, 0}, {0, 9, 0}, "A"},
        {"an inactive object is not hit", {0, 0, 0}, {5, 0, 0, false}, "A"},
        {"a disabled collider is not hit", {0, 0, 0}, {5, 0, 0, true, false}, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        // A has to be spawned before B, because the full tie is settled by load order.
        for (auto [name, layer] : {std::pair{"A", c.a}, std::pair{"B", c.b}}) {
            // Both boxes reach from -1 to 1 in x and y, so each contains the tested point and only
            // the ranking decides.
            SceneObject& o = box(g, name, {0, 0, layer.z}, {2, 2});
            if (layer.sprite_order) {
                o.sprite = SpriteRenderer{};
                o.sprite->order = *layer.sprite_order;
            }
            o.collider->order = layer.collider_order;
            o.collider->enabled = layer.collider_enabled;
            o.set_active(layer.active);
        }
        SceneObject* hit = Input::hit_test(g.engine(), {0.5f, 0.5f});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.want);
    }
}

TEST(HitTest, ColliderFollowsTheObjectsTransform) {
    struct Case {
        const char* name;
        Vec3 rot, scale;
        Vec2 point;
        bool inside;
    };
    // A 2 x 0.4 collider centred 1 to the right of its object at (1, 1).
    const Case cases[] = {
        {"plain, inside", {}, {1, 1, 1}, {2.9f, 1.1f}, true},
        {"plain, beyond the end", {}, {1, 1, 1}, {3.1f, 1}, false},
        {"turned 90: now upright", {0, 0, 90}, {1, 1, 1}, {1.1f, 2.9f}, true},
        {"turned 90: no longer along x", {0, 0, 90}, {1, 1, 1}, {2.9f, 1}, false},
        {"scaled 2 in x", {}, {2, 1, 1}, {4.9f, 1}, true},
        {"flipped about y: mirrored to the left", {0, 180, 0}, {1, 1, 1}, {-0.9f, 1}, true},
        {"flipped about y: the right side is empty", {0, 180, 0}, {1, 1, 1}, {2.5f, 1}, false},
    };
    // Unturned, the collider is centred at (2, 1) and covers x 1 to 3, y 0.8 to 1.2. Turned by 90
    // its offset points up, so it covers x 0.8 to 1.2, y 1 to 3. Scaling by 2 doubles both offset
    // and width, giving x 1 to 5. The flip about y puts the centre at (0, 1), giving x -1 to 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        SceneObject& o = box(g, "Spoon", {1, 1}, {2, 0.4f});
        o.collider->center = {1, 0};
        o.set_local_rotation(c.rot);
        o.set_local_scale(c.scale);
        EXPECT_EQ(Input::collider_contains(o, c.point), c.inside);
    }
}

TEST(Pointer, PressDragReleaseGoToThePressedObject) {
    TestGame g(register_types);
    Touches& a = with<Touches>(g, box(g, "A", {-1, 0}), "Touches");
    Touches& b = with<Touches>(g, box(g, "B", {1, 0}), "Touches");

    g->input().press({-1, 0});
    g.frame();
    EXPECT_EQ(a.presses, 1);
    EXPECT_EQ(a.drags, 1) << "drag callbacks run every frame the pointer is down, the press frame too";
    EXPECT_EQ(g->input().pressed(), &a.object());
    g->input().move({1, 0});  // over B now
    g.frame();
    EXPECT_EQ(a.drags, 2);
    EXPECT_FLOAT_EQ(a.last_drag.x, 1);
    g.frame();
    EXPECT_EQ(a.drags, 3);
    g->input().release({1, 0});
    g.frame();
    EXPECT_EQ(a.releases, 1) << "the release goes to the pressed object, wherever the pointer is";
    // The release frame still gives a drag before the release, so the frames of press, move, rest
    // and release make four.
    EXPECT_EQ(a.drags, 4);
    EXPECT_EQ(b.presses + b.drags + b.releases, 0);
    g.frame();
    EXPECT_EQ(a.drags, 4) << "no drags once released";
    EXPECT_FALSE(g->input().down());
}

TEST(Pointer, ASecondFingerNeitherPressesNorMoves) {
    TestGame g(register_types);
    Touches& a = with<Touches>(g, box(g, "A", {-1, 0}), "Touches");
    Touches& b = with<Touches>(g, box(g, "B", {1, 0}), "Touches");

    // The last argument is the finger; calls without it speak for the first one.
    g->input().press({1, 0}, 1);  // only a second finger down: nothing
    g.frame();
    EXPECT_FALSE(g->input().down());
    g->input().press({-1, 0});
    g.frame();
    // While the first finger holds A, the second does a whole press, move and release over B. A
    // would see its drag position jump to 1 if any of it counted.
    g->input().press({1, 0}, 1);
    g->input().move({1, 0}, 1);
    g->input().release({1, 0}, 1);
    g.frame();
    EXPECT_EQ(b.presses + b.releases, 0);
    EXPECT_FLOAT_EQ(a.last_drag.x, -1) << "the second finger does not move the pointer";
    EXPECT_EQ(a.releases, 0);
    EXPECT_TRUE(g->input().down());
    g->input().release({-1, 0});
    g.frame();
    EXPECT_EQ(a.releases, 1);
}

TEST(Pointer, ABareColliderSwallowsThePress) {
    TestGame g(register_types);
    SceneObject& button = box(g, "Button", {0, 0});
    button.sprite = SpriteRenderer{};
    // No target is given, so the message goes to the button's own object, which carries the
    // Clicker.
    button.button = TapButton{"click"};
    Clicker& clicker = with<Clicker>(g, button, "Clicker");
    SceneObject& blocker = box(g, "Care", {0, 0}, {4, 4});  // no sprite, drawn nowhere
    // The blocker has no sprite, so this order is what puts it in front of the button.
    blocker.collider->order = 1;

    g.tap({0, 0});
    EXPECT_EQ(clicker.clicks, 0);
    // The same tap now gets through, so it was the blocker that held it back.
    blocker.collider->enabled = false;
    g.tap({0, 0});
    EXPECT_EQ(clicker.clicks, 1);
}

TEST(TapButtons, FireOnlyWhenEnabledAtReleaseAndReleasedOverTheirOwnCollider) {
    struct Case {
        const char* name;
        bool enabled_at_press, enabled_at_release;
        Vec2 release_at;
        bool fires;
        bool refused;  // a tap on a disabled button, for the player's "not yet"
    };
    // The button is at the origin; "Other" overlaps nothing of it at (3, 0).
    const Case cases[] = {
        {"enabled throughout", true, true, {0.2f, 0.2f}, true, false},
        {"disabled before the release", true, false, {0, 0}, false, true},
        {"enabled just in time", false, true, {0, 0}, true, false},
        {"released off the button", true, true, {0, 2}, false, false},
        {"released over another collider", true, true, {3, 0}, false, false},
        {"disabled, released off it", false, false, {0, 2}, false, false},
    };
    // What counts is the state at the release: the button must be enabled then and the pointer
    // over it. A disabled button records a refusal only if the pointer comes up over it, so the
    // last case gives neither a click nor a refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g(register_types);
        SceneObject& target = g->spawn("Script");
        Clicker& clicker = with<Clicker>(g, target, "Clicker");
        SceneObject& o = box(g, "Button", {0, 0});
        // The message goes to a separate object, so the button itself needs no behaviour.
        o.button = TapButton{"click", c.enabled_at_press, &target};
        box(g, "Other", {3, 0});
        // Taken after the set-up, so that only lines written by the tap itself can raise the
        // count.
        std::size_t lines = g.trace().size();

        g->input().press({0, 0});
        g.frame();
        // Changed between the press frame and the release frame, so the two states can differ.
        o.button->enabled = c.enabled_at_release;
        g->input().release(c.release_at);
        g.frame();
        EXPECT_EQ(clicker.clicks, c.fires ? 1 : 0);
        EXPECT_EQ(g.traced("\"ev\":\"tap\""), c.fires);
        EXPECT_EQ(g->input().refusal().count, c.refused ? 1 : 0);
        EXPECT_EQ(g->input().refusal().object, c.refused ? &o : nullptr);
        if (!c.fires) {
            EXPECT_EQ(g.trace().size(), lines) << "a tap that does nothing traces nothing";
        }
    }
}

TEST(TapButtons, AMessageNoBehaviourTakesIsAContentError) {
    TestGame g(register_types);
    SceneObject& o = box(g, "Button", {0, 0});
    with<Clicker>(g, o, "Clicker");
    o.button = TapButton{"clack"};
    try {
        g.tap({0, 0});
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        // The error has to quote the unknown message, so that whoever wrote the content can find
        // it.
        EXPECT_NE(std::string(e.what()).find("'clack'"), std::string::npos) << e.what();
    }
}

TEST(TapButtons, ASecondTapWhileItsStepStillRunsIsIgnored) {
    TestGame g(register_types);
    SceneObject& o = box(g, "Door", {0, 0});
    Clicker& c = g.attach<Clicker>(o, "Clicker");
    o.button = TapButton{"step"};
    g.frame();
    g.tap({0, 0});
    g.tap({0, 0});  // a quick double tap
    EXPECT_EQ(c.steps, 1);
    // The step began during the first tap, so half a second more is sure to carry it past its
    // wait.
    g.run(0.5);
    g.tap({0, 0});  // the step has ended: the button works again
    EXPECT_EQ(c.steps, 2);
    g.run(0.5);
    o.button->message = "click";  // an immediate message never holds the button
    g.tap({0, 0});
    g.tap({0, 0});
    EXPECT_EQ(c.clicks, 2);
}

TEST(TapButtons, SendingAMessageNamesTheStepItStarted) {
    TestGame g(register_types);
    SceneObject& o = box(g, "Door", {0, 0});
    Clicker& c = with<Clicker>(g, o, "Clicker");
    // The result has three forms: the number of the routine started, 0 when the message was
    // handled at once, and no value when no behaviour takes it. An optional holding 0 still tests
    // as true, so handled at once and not taken stay apart.
    std::optional<std::uint64_t> step = c.send("step");
    ASSERT_TRUE(step);
    EXPECT_TRUE(g->routines().is_running(*step));
    g.run(0.5);
    EXPECT_FALSE(g->routines().is_running(*step));
    EXPECT_EQ(c.send("click"), std::optional<std::uint64_t>(0));  // immediate: no step
    EXPECT_EQ(c.send("clack"), std::nullopt);
}

TEST(DeferredRemoval, RemovedDuringItsOwnReleaseTheRestOfTheReleaseStillRuns) {
    TestGame g(register_types);
    SceneObject& o = box(g, "Jar", {0, 0});
    o.button = TapButton{"click"};
    SelfRemover::Report report;
    // The order of attaching matters: the remover goes first, so that the two behaviours after it
    // show whether the round of callbacks survives a removal in its midst.
    g.attach<SelfRemover>(o, "SelfRemover").report = &report;
    Touches& after = g.attach<Touches>(o, "Touches");
    Clicker& clicker = g.attach<Clicker>(o, "Clicker");
    g.frame();

    g.tap({0, 0});
    EXPECT_TRUE(report.finished_release);
    EXPECT_TRUE(report.collider_seen_after) << "the collider stays until the end of the frame";
    EXPECT_EQ(after.releases, 1) << "the next behaviour still gets the release";
    EXPECT_EQ(clicker.clicks, 1) << "the button still fires: the pointer came up over it";
    // Gone at the end of that frame.
    EXPECT_FALSE(o.collider.has_value());
    // Three were attached and only the remover has gone.
    EXPECT_EQ(o.behaviours().size(), 2u);
    EXPECT_EQ(o.get<SelfRemover>(), nullptr);
    EXPECT_EQ(Input::hit_test(g.engine(), {0, 0}), nullptr);
}

}  // namespace
}  // namespace mk
