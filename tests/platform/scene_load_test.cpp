// Scene loading: what ends with a scene, what survives it, and how a bad scene is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Has no behaviour of its own: the tests read its members to see what a scene file's "fields" were
// turned into.
class Holder : public Behaviour {
  public:
    SceneObject* target = nullptr;
    std::vector<SceneObject*> others;
    float speed = 0;
    std::string label;
};

// Counts its starts and the frames its routine has seen.
class Ticker : public Behaviour {
  public:
    int starts = 0;
    // Must be set before start() runs, because start() hands the pointer's value to the routine
    // and the routine writes through it at once.
    int* ticks = nullptr;
    void start() override {
        ++starts;
        start_routine("tick", tick(ticks));
    }
    // Static, so the routine holds the counter's pointer and not the behaviour. It never returns
    // by itself and ends only when it is destroyed from outside.
    static Routine tick(int* n) {
        for (;;) {
            // Counted before the wait, so the first tick comes when the routine begins and another
            // each time it resumes.
            ++*n;
            co_await wait(0);
        }
    }
};

// Makes the end of a routine visible: the destructor adds one to a counter that outlives it. A
// copy would be counted as well, so it is built in place.
struct Counted {
    int* destroyed;
    ~Counted() { ++*destroyed; }
};

class Waiter : public Behaviour {
  public:
    int* destroyed = nullptr;
    void start() override { start_routine("wait", sit(destroyed)); }
    static Routine sit(int* destroyed) {
        // Lives in the coroutine's frame, so it is destroyed with the frame even while the routine
        // is suspended in the wait below.
        Counted c{destroyed};
        // Far longer than the test plays, so a count of 1 can only mean that the routine was cut
        // short.
        co_await wait(100);
    }
};

// The strings are the names that scene files use for types and fields. A name not listed here is
// reported as an unknown type or field, which the broken_behaviour and broken_field cases rely on.
void register_types(BehaviourRegistry& r) {
    r.add<Holder>("Holder", [](TypeBuilder<Holder>& t) {
        t.field("target", &Holder::target)
            .field("others", &Holder::others)
            .field("speed", &Holder::speed)
            .field("label", &Holder::label);
    });
    // Registered without fields, as the tests set the counters of these two directly after
    // attaching them.
    r.add<Ticker>("Ticker");
    r.add<Waiter>("Waiter");
}

// A content folder of the test's own, empty but for its scene folder and the sprite folder `sprites`.
std::filesystem::path own_content(const std::string& name, const std::string& sprites) {
    const std::filesystem::path root = test::own_temp(name);
    // Files left by a run that stopped early would otherwise be found as content. The caller
    // removes the folder at its end.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "sprites" / sprites);
    return root;
}

// Looks through the whole object list, because a lookup by name gives one object and would hide a
// second of the same name. The comparison adds 0 or 1.
int count_named(Engine& e, const std::string& name) {
    int n = 0;
    for (const auto& o : e.objects()) n += o->name() == name;
    return n;
}

int tweens_with_id(Engine& e, const std::string& id) {
    int n = 0;
    for (const auto& t : e.tweens().all()) n += t->id == id;
    return n;
}

// Goes from load_a to load_b and back with one object that survives both changes. Its address,
// tweens, routine and start count must come through unchanged, while what belongs to Local ends.
TEST(SceneLoad, EndsTheOldSceneKeepsSurvivorsAndNeverDoublesThem) {
    TestGame g(register_types);
    g->load_scene_now("load_a");
    SceneObject* keeper = &g->get("Keeper");
    int ticks = 0, destroyed = 0;
    // The two counters go to opposite sides of the scene change: the Ticker sits on the survivor,
    // the Waiter on an object that ends with load_a.
    Ticker& ticker = g.attach<Ticker>(*keeper, "Ticker");
    ticker.ticks = &ticks;
    g.attach<Waiter>(g->get("Local"), "Waiter").destroyed = &destroyed;
    g.run(0.25);
    // Asserted, since the later positions and counts mean nothing unless the sway and the four
    // tweens are there to begin with.
    ASSERT_FLOAT_EQ(keeper->local_position().x, 0.25f);
    ASSERT_EQ(g->tweens().size(), 4u);
    // Ticks and frames are noted at the same moment, so the last check compares two differences
    // and does not depend on when the routine began.
    const int ticks_before = ticks;
    const auto frame_before = g->frame();

    // Only asks for the scene; the change happens inside the next frame.
    g->load_scene("load_b");
    g.frame();
    EXPECT_EQ(g->scene_name(), "load_b");
    // find_any also sees inactive objects, so a null result means that Local is gone and not just
    // switched off.
    EXPECT_EQ(g->find_any("Local"), nullptr);
    EXPECT_EQ(destroyed, 1) << "the old scene's routine ended with it";
    EXPECT_EQ(g->routines().running(), 1u) << "the survivor's routine goes on";
    EXPECT_NE(g->find("Other"), nullptr);
    EXPECT_EQ(&g->get("Keeper"), keeper) << "the survivor stands for load_b's own Keeper";
    EXPECT_EQ(count_named(g.engine(), "Keeper"), 1);
    EXPECT_EQ(keeper->child_count(), 1);
    // Of the four tweens before the change two are left, the survivor's and its child's, and
    // load_b adds none beside them.
    EXPECT_EQ(g->tweens().size(), 2u);
    EXPECT_EQ(tweens_with_id(g.engine(), "keeper_sway"), 1);
    EXPECT_EQ(tweens_with_id(g.engine(), "hat_tilt"), 1);

    g->load_scene("load_a");
    // Runs up to 1.5 s on the game clock, whatever has been played so far, so the tween positions
    // below can be worked out from the start of the test.
    g.run(1.5 - g->time());
    EXPECT_EQ(g->scene_name(), "load_a");
    EXPECT_EQ(&g->get("Keeper"), keeper);
    EXPECT_EQ(count_named(g.engine(), "Keeper"), 1);
    EXPECT_EQ(count_named(g.engine(), "Keeper_Hat"), 1);
    EXPECT_EQ(count_named(g.engine(), "Local"), 1);
    EXPECT_EQ(tweens_with_id(g.engine(), "keeper_sway"), 1)
        << "the survivor's scene tweens are not made again";
    EXPECT_EQ(tweens_with_id(g.engine(), "hat_tilt"), 1) << "nor those of its children";
    EXPECT_EQ(tweens_with_id(g.engine(), "local_slide"), 1);
    // Both readings fit a sway of one unit a second that turns at 1: 0.25 after 0.25 s, and 0.5 on
    // the way back after 1.5 s. A tween begun again at either load would stand elsewhere.
    EXPECT_NEAR(keeper->local_position().x, 0.5f, 1e-4)
        << "still on the sway's first timeline, on its way back";
    EXPECT_NEAR(keeper->child(0).local_rotation().z, 20, 1e-3) << "and the hat on the tilt's, at its top";
    // Neither scene change starts the survivor's behaviour a second time, which would also have
    // set a second routine ticking.
    EXPECT_EQ(ticker.starts, 1);
    EXPECT_EQ(ticks - ticks_before, static_cast<int>(g->frame() - frame_before))
        << "one tick a frame throughout";
}

TEST(SceneLoad, AFailedLoadIsASceneLoadErrorAndTheCurrentSceneStays) {
    for (const char* scene : {"no_such_scene", "broken_json"}) {
        SCOPED_TRACE(scene);
        // A new game for each bad scene, so the second case does not start from what the first
        // left behind.
        TestGame g(register_types);
        g->load_scene_now("load_a");
        g.run(0.5);
        SceneObject* local = &g->get("Local");
        const float x = local->local_position().x;

        // Outside the try block on purpose: the request itself does not throw, and the error comes
        // out of the frame that carries it out.
        g->load_scene(scene);
        try {
            g.frame();
            ADD_FAILURE() << "the frame went on as if the scene had loaded";
        } catch (const SceneLoadError& e) {
            EXPECT_EQ(e.scene, scene);
            EXPECT_NE(std::string(e.what()).find(std::string("'") + scene + "'"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(g->scene_name(), "load_a");
        // Compares addresses, so a load_a that had been torn down and built again would not pass.
        EXPECT_EQ(g->find("Local"), local);
        // This frame must not throw, which shows that the failed request is not tried again.
        g.frame();  // the engine goes on where it was
        // The slide lowers x, so a smaller value than before the failed load means that time still
        // moves the old scene.
        EXPECT_LT(local->local_position().x, x) << "its tween runs on";
    }
}

TEST(SceneLoad, ABrokenSceneFileNamesTheFileAndWhere) {
    struct Case {
        const char* scene;
        // Each piece must occur somewhere in the message. Their order and the words between them
        // are left open.
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"broken_json", {"scenes/broken_json.json", "line 4"}},
        {"broken_key", {"scenes/broken_key.json", "object 'Parent/Kid'", "unknown key 'colour'"}},
        {"broken_behaviour",
         {"scenes/broken_behaviour.json", "object 'Worker'", "unknown behaviour type 'No_Such_Script'"}},
        {"broken_field", {"scenes/broken_field.json", "object 'Holder'", "unknown field 'speeed'"}},
        {"broken_field_value", {"scenes/broken_field_value.json", "object 'Holder'", "'target'", "'Nobody'"}},
        {"broken_message", {"scenes/broken_message.json", "object 'Go'", "'go_btn'"}},
        {"broken_sprite",
         {"scenes/broken_sprite.json", "object 'Shelf/Jar'", "missing sprite 'test/no_such_jar'"}},
        {"broken_sound", {"scenes/broken_sound.json", "object 'Radio'", "'no_such_clip'"}},
        {"no_such_scene", {"no_such_scene"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        TestGame g(register_types);
        g->load_scene_now("load_b");
        // Taken before the bad load: a file that fails halfway, after some of its objects were
        // made, would change the count even though the scene name stayed.
        const auto objects = g->objects().size();
        try {
            // Loads at once rather than in the next frame, and the error arrives as a
            // ContentError.
            g->load_scene_now(c.scene);
            ADD_FAILURE() << "expected a content error";
        } catch (const ContentError& e) {
            for (const auto& s : c.says)
                EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
        }
        EXPECT_EQ(g->scene_name(), "load_b") << "a broken file changes nothing";
        EXPECT_EQ(g->objects().size(), objects);
    }
}

// Hostile content: what would overflow the stack, exhaust the renderer or convert a number out of its
// type's range is a content error that names the object and what is wrong.
TEST(SceneLoad, HostileContentIsRefusedWithAClearError) {
    namespace fs = std::filesystem;
    const fs::path root = own_content("hostile_content", "h");
    // The view box is 20000 by 300, which the message gives as 200 by 3 world units, so 100
    // drawing units make one world unit.
    std::ofstream(root / "sprites" / "h" / "huge.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20000 300"><rect width="20000" height="300"/></svg>)";
    // Wraps `inner` in `depth` pairs of `open` and `close`: depth 2 with "[" and "]" gives "[[]]".
    // The cases use 10000 levels, far over the limit of 64, so a reader that recursed without a
    // check would be in trouble.
    auto nested = [](int depth, const std::string& open, const std::string& close, const std::string& inner) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += inner;
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        const char* scene;
        // Pasted as it stands between the brackets of the array, as `tweens` is, so an empty
        // string gives an empty array.
        std::string objects;  // the "objects" array's items
        std::string tweens;
        std::vector<std::string> says;
    };
    // Several sizes come from a product. The square is one unit wide, so a scale of 100 draws it
    // 100 across, and in drawn_child the parent's 10 and the child's 10 also make 100, though they
    // lie on different axes.
    const Case cases[] = {
        {"huge_sprite",
         R"({"name": "Wall", "sprite": {"sprite": "h/huge"}})",
         "",
         {"object 'Wall'", "sprite 'h/huge' is 200 by 3 world units",
          "larger than the world many times over"}},
        {"deep",
         nested(10000, R"({"name": "a", "children": [)", "]}", R"({"name": "z"})"),
         "",
         {"objects nest deeper than 64 levels"}},
        {"deep_field",
         R"({"name": "H", "behaviours": [{"type": "Holder", "fields": {"others": )" +
             nested(10000, "[", "]", "") + "}}]}",
         "",
         {"object 'H'", "nest deeper than 64 levels"}},
        {"order",
         R"({"name": "Jar", "sprite": {"sprite": "test/square", "order": 1e30}})",
         "",
         {"object 'Jar'", "'order' is 1e+30, out of its range"}},
        {"label",
         R"({"name": "Sign", "label": {"text": ")" + std::string(5000, 'a') + R"("}})",
         "",
         {"object 'Sign'", "a label of 5000 bytes (at most 200)"}},
        {"order_fraction",
         R"({"name": "Jar", "sprite": {"sprite": "test/square", "order": 2.5}})",
         "",
         {"'order' expects a whole number"}},
        {"burst",
         R"({"name": "Fizz", "particles": {"material": "test/sparkle", "burst": 1e9}})",
         "",
         {"object 'Fizz'", "'burst' is 1000000000"}},
        {"position",
         R"({"name": "Far", "position": [1e39, 0]})",
         "",
         {"object 'Far'", "position is out of range"}},
        // What is drawn is bounded after every scale, in every path.
        {"drawn_label",
         R"({"name": "Sign", "label": {"text": "Hi", "size": 100}})",
         "",
         {"object 'Sign'", "its label would be drawn 120 world units across (at most 30)"}},
        {"drawn_sprite",
         R"({"name": "Jar", "scale": [100, 100], "sprite": {"sprite": "test/square"}})",
         "",
         {"object 'Jar'", "its sprite would be drawn 100 world units across"}},
        {"drawn_child",
         R"({"name": "Shelf", "scale": [10, 1], "children": [{"name": "Jar", "scale": [1, 10], "image": {"sprite": "test/square"}}]})",
         "",
         {"object 'Shelf/Jar'", "its sprite would be drawn 100 world units across"}},
        {"drawn_particles",
         R"({"name": "Fizz", "particles": {"material": "test/sparkle", "size": [0, 50]}})",
         "",
         {"object 'Fizz'", "its particle would be drawn 50 world units across"}},
        {"drawn_tween",
         R"({"name": "Jar", "sprite": {"sprite": "test/square"}})",
         R"({"id": "grow", "target": "Jar", "property": "scale_y", "to": 100, "duration": 1})",
         {"tween 'grow' on 'Jar'", "its sprite would be drawn 100 world units across"}},
        {"beyond_double",
         R"({"name": "Far", "position": [1e400, 0]})",
         "",
         {"beyond_double.json: line 1: 'position' holds 1e400", "beyond the range of a double"}},
        {"field",
         R"({"name": "H", "behaviours": [{"type": "Holder", "fields": {"speed": 1e300}}]})",
         "",
         {"object 'H'", "field 'speed' expects a number from -1e9 to 1e9"}},
        {"loops",
         R"({"name": "Spin"})",
         R"({"id": "spin", "target": "Spin", "property": "local_x", "to": 1, "duration": 1, "loops": 1e12})",
         {"tween 'spin'", "'loops' is 1000000000000", "out of its range"}},
        {"to",
         R"({"name": "Spin"})",
         R"({"id": "far", "target": "Spin", "property": "local_x", "to": 1e300, "duration": 1})",
         {"tween 'far'", "to is out of range"}},
        {"paint_huge",
         R"({"name": "Cheek", "paint": {"shapes": [{"ellipse": [0, 0, 40, 1]}]}})",
         "",
         {"object 'Cheek'", "a paint layer larger than 512 cells a side"}},
        {"paint_shapes",
         R"({"name": "Cheek", "paint": {"shapes": [)" +
             [] {
                 std::string many;
                 // A comma goes before every shape but the first, which keeps the list valid JSON.
                 // The refusal is then about the 40 shapes and not about the syntax.
                 for (int i = 0; i < 40; ++i)
                     many += std::string(i ? "," : "") + R"({"ellipse": [0, 0, 1, 1]})";
                 return many;
             }() +
             "]}}",
         "",
         {"object 'Cheek'", "paint of 40 shapes (at most 16)"}},
        {"paint_shape",
         R"({"name": "Cheek", "paint": {"shapes": [{"ellipse": [0, 0, 1]}]}})",
         "",
         {"object 'Cheek'", "paint ellipse expects [cx, cy, rx, ry]"}},
        {"duration",
         R"({"name": "Spin"})",
         R"({"id": "slow", "target": "Spin", "property": "local_x", "to": 1, "duration": 1e300})",
         {"tween 'slow'", "'duration' is 1e+300, out of its range 0 to 1e+06"}},
    };
    // Built by hand because this engine needs a content folder of the test's own. The registry and
    // the store are declared before the engine, so they are destroyed after it.
    BehaviourRegistry registry;
    register_types(registry);
    SettingsStore store = SettingsStore::in_memory();
    // Two content folders: `root` holds the scenes and the huge sprite, while test/square and
    // test/sparkle are not made there and have to come from the test content.
    Engine engine(EngineOptions{{root, MK_TEST_CONTENT}, 1}, registry, store);
    // One engine takes all the cases in turn, so a refused scene must also leave it able to load
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The file is named after the case, since the scene is loaded by that name. The temporary
        // stream closes at the semicolon, so the engine reads a complete file.
        std::ofstream(root / "scenes" / (std::string(c.scene) + ".json"))
            << R"({"objects": [)" << c.objects << "], "
            << R"("tweens": [)" << c.tweens << "]}";
        try {
            engine.load_scene_now(c.scene);
            ADD_FAILURE() << "expected a content error";
        } catch (const ContentError& e) {
            for (const auto& s : c.says)
                EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
        }
    }
    fs::remove_all(root);
}

TEST(SceneLoad, AChildsTransformInTheFileIsLocalToItsParent) {
    TestGame g;
    g->load_scene_now("demo");
    SceneObject& pin = g->get("Pin");  // (1, 0) on a board at (0, 1), turned 90 and scaled 2
    // Compared exactly, as local values are taken from the file without any arithmetic. The world
    // values below are products of the parent's transform and need a tolerance.
    EXPECT_EQ(pin.local_position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(pin.local_rotation(), (Vec3{}));
    EXPECT_EQ(pin.local_scale(), (Vec3{1, 1, 1}));
    // Worked through: (1, 0) scaled by 2 is (2, 0), turned by 90 degrees it is (0, 2), and moved
    // by the board's (0, 1) it ends at (0, 3).
    EXPECT_NEAR(pin.position().x, 0, 1e-5);
    EXPECT_NEAR(pin.position().y, 3, 1e-5);
    EXPECT_NEAR(pin.rotation().z, 90, 1e-3);
    EXPECT_NEAR(pin.lossy_scale().x, 2, 1e-6);
}

TEST(SceneLoad, FieldsNameObjectsInactiveOnesAndSurvivorsToo) {
    TestGame g(register_types);
    g->load_scene_now("load_a");
    // Noted before the second load, so that the field can be checked against this very object and
    // not just one of the same name.
    SceneObject* keeper = &g->get("Keeper");
    g->load_scene_now("fields");
    Holder& h = g->get_behaviour<Holder>();
    // Stops the test here, because the lines below follow the pointer.
    ASSERT_NE(h.target, nullptr);
    // Hidden is inactive, so it is looked up with find_any.
    EXPECT_EQ(h.target, g->find_any("Hidden"));
    EXPECT_FALSE(h.target->active());
    ASSERT_EQ(h.others.size(), 2u);
    // The list keeps the order of the file: first the survivor from load_a, then the inactive
    // object that `target` names too.
    EXPECT_EQ(h.others[0], keeper);
    EXPECT_EQ(h.others[1], h.target);
    EXPECT_FLOAT_EQ(h.speed, 2.5f);
    EXPECT_EQ(h.label, "jar");
}

TEST(SceneLoad, AScenePausedTweenWaitsForPlay) {
    TestGame g;
    g->load_scene_now("load_a");
    SceneObject& local = g->get("Local");
    // A full second passes with the tween in place, and the alpha must not move from 1. The same
    // second after play() takes it to 0.
    g.run(1);
    EXPECT_EQ(local.sprite->color.a, 1);
    g->tweens().play("local_wait");
    g.run(1);
    EXPECT_EQ(local.sprite->color.a, 0);
}

// A scene's file is parsed again only when its text changed, its paint layers' masks once for the
// same shapes and a sprite's size read from the head of its file: what a load gives is the same.
TEST(SceneLoad, WhatALoadKeepsForTheNextNeverShowsThroughIt) {
    namespace fs = std::filesystem;
    const fs::path root = own_content("kept_content", "k");
    // The root tag after the first 4 KB of the file.
    std::ofstream(root / "sprites" / "k" / "late.svg")
        << "<!-- " << std::string(5000, '-') << R"( --><svg viewBox="0 0 250 50"><rect/></svg>)";
    // Opening the stream empties an existing file, so the same call both creates a scene and
    // replaces it later.
    auto write_scene = [&](const std::string& name, const std::string& objects) {
        std::ofstream(root / "scenes" / (name + ".json")) << R"({"objects": [)" << objects << "]}";
    };
    // Left and Right get exactly the same shapes, the case in which one mask can serve two layers.
    // What is painted on one must still not appear on the other.
    const std::string zone = R"("paint": {"shapes": [{"ellipse": [0, 0, 0.5, 0.3]}]})";
    write_scene("kept", R"({"name": "Left", )" + zone + R"(}, {"name": "Right", )" + zone +
                            R"(}, {"name": "Late", "sprite": {"sprite": "k/late"}})");
    write_scene("other", R"({"name": "Other"})");
    BehaviourRegistry registry;
    SettingsStore store = SettingsStore::in_memory();
    Engine engine(EngineOptions{{root, MK_TEST_CONTENT}, 1}, registry, store);

    engine.load_scene_now("kept");
    // Asserted first, since the next line dereferences the result. The view box is 250 wide, which
    // gives 2.5 world units.
    ASSERT_TRUE(engine.resources().sprite_size("k/late"));
    EXPECT_FLOAT_EQ(engine.resources().sprite_size("k/late")->x, 2.5f);
    // Both references belong to objects of this load and must not be used once another scene is
    // loaded; the later check fetches Left again.
    CoverageGrid& left = engine.get("Left").paint->grid;
    const CoverageGrid& right = engine.get("Right").paint->grid;
    EXPECT_EQ(left.encode().size(), right.encode().size());
    // Painting on one of two equal grids is what would reveal shared cells. It also leaves a mark
    // that the second load of the file must not bring back.
    ASSERT_TRUE(left.stroke({0, 0}, 0.2f, 1));
    EXPECT_GT(left.coverage(), 0);
    EXPECT_EQ(right.coverage(), 0) << "each layer has cells of its own";

    // Back to the same file: its objects are made again, bare. A file changed at once, to the
    // same length (the same size, maybe the same time), says what there is now.
    engine.load_scene_now("other");
    // "Otter" has as many letters as "Other", so the length of the file gives no sign of the
    // change.
    write_scene("other", R"({"name": "Otter"})");
    engine.load_scene_now("kept");
    // The masks may be kept between loads, but the strokes are not: a coverage of 0 means a fresh
    // layer.
    EXPECT_EQ(engine.get("Left").paint->grid.coverage(), 0);
    engine.load_scene_now("other");
    // Both names are checked: the new object must be there and the one from the earlier text must
    // not.
    EXPECT_NE(engine.find("Otter"), nullptr);
    EXPECT_EQ(engine.find("Other"), nullptr);
    fs::remove_all(root);
}

}  // namespace
}  // namespace mk
