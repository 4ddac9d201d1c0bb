// The vanity on its real scene: paint stays in its zone, builds up, sparkles once done, wipes
// off; tools show the colour the child chose; the look is kept across launches.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "fixtures/fixture.h"
#include "game/color_words.h"
#include "game/cosmetics.h"
#include "making/blushon/Blushon_Making_Script.h"
#include "shell/GameManager.h"
#include "vanity/Vanity_Script.h"
#include "vanity/Vanity_Tool.h"

namespace mk {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// mkdtemp overwrites the XXXXXX in place, which is why it gets the string's own buffer. Every call
// makes a new directory, so no case finds the look.txt or pictures of another.
fs::path fresh_dir() {
    std::string pattern = (fs::path(testing::TempDir()) / "vanity_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

// A store with these keys, in memory or in `dir`.
SettingsStore store_with(std::initializer_list<std::pair<const char*, int>> keys, const fs::path& dir = {}) {
    SettingsStore s = dir.empty() ? SettingsStore::in_memory() : SettingsStore(dir);
    for (auto [k, v] : keys) s.set(k, v);
    return s;
}

// Most tests start with open(): until a game exists, e() and the helpers built on it have nothing
// to dereference. script points into the loaded scene, so it must not be used after game.reset()
// or a change of scene until open() sets it again.
class Vanity : public ::testing::Test {
  protected:
    void open(SettingsStore store) {
        test::reset_game_state();
        // The new game is built before the assignment destroys the old one. Tests that restart on
        // the same directory therefore call game.reset() first, so that the old game is gone
        // before the store is read again.
        game = std::make_unique<TestGame>(std::move(store));
        (*game)->load_scene_now("Vanity");
        game->frame();
        script = &(*game)->get_behaviour<Vanity_Script>();
    }
    Engine& e() { return game->engine(); }
    // find_any is used because it also returns inactive objects, such as the face not shown. The
    // zone must exist and have paint, as neither pointer is checked.
    CoverageGrid& grid(const std::string& zone) { return e().find_any(zone)->paint->grid; }
    Vec2 world(const std::string& name) {
        Vec3 p = e().get(name).position();
        return {p.x, p.y};
    }
    // Picks the tool up and moves its tip (its origin) through the points, then lets go.
    void stroke(const std::string& tool, std::initializer_list<Vec2> tips, int passes = 1) {
        SceneObject& t = e().get(tool);
        Vec3 c = t.world_matrix().apply({t.box_collider().center.x, t.box_collider().center.y, 0});
        Vec3 at = t.position();
        // The press lands on the collider's centre, but the tip is the object's origin. With the
        // origin at (0,0) and the centre at (0,1) the offset is (0,-1), so bringing the tip to
        // (2,3) means moving the pointer to (2,4). This counts on the drag keeping the distance
        // between the two.
        Vec2 offset{at.x - c.x, at.y - c.y};
        e().input().press({c.x, c.y});
        game->frame();
        for (int pass = 0; pass < passes; ++pass)
            for (Vec2 p : tips) {
                e().input().move({p.x - offset.x, p.y - offset.y});
                game->frame();
            }
        // Letting go where the pointer already is adds no further movement to the stroke.
        e().input().release(e().input().position());
        game->frame();
    }
    // Back and forth over the cheeks, nose included, `passes` times.
    // With `until_done`, lets go the moment the cheeks are done.
    void over_the_cheeks(int passes, const char* tool = "Blush_Brush", bool until_done = false) {
        Vec2 face = world("Mia");
        std::vector<Vec2> row;
        // Rows run from -0.34 to about -0.1 in steps of 0.06 and points from -0.85 to about 0.85
        // in steps of 0.1, so a pass is some 5 rows of 18 points, one frame each. The steps add up
        // in floats, so rounding decides whether the last row or point is included.
        for (float y = -0.34f; y <= -0.1f; y += 0.06f)
            for (float x = -0.85f; x <= 0.85f; x += 0.1f) row.push_back({face.x + x, face.y + y});
        SceneObject& t = e().get(tool);
        Vec3 c = t.world_matrix().apply({t.box_collider().center.x, t.box_collider().center.y, 0});
        Vec3 at = t.position();
        e().input().press({c.x, c.y});
        game->frame();
        for (int pass = 0; pass < passes; ++pass)
            for (Vec2 p : row) {
                // The break leaves only the inner loop, but later passes break at their first
                // point and so move nothing. The search covers the whole trace: a zone_done from
                // earlier in the same game would stop the stroke before it paints.
                if (until_done && game->traced("zone_done")) break;
                e().input().move({p.x - (at.x - c.x), p.y - (at.y - c.y)});
                game->frame();
            }
        e().input().release(e().input().position());
        game->frame();
    }
    std::unique_ptr<TestGame> game;
    Vanity_Script* script = nullptr;
};

TEST_F(Vanity, AStrokeAcrossTheNosePaintsTheCheeksOnlyAndLeavesTheNoseBare) {
    open(store_with({{"color_blushon", 2}}));
    Vec2 face = world("Mia");
    stroke("Blush_Brush", {{face.x - 0.8f, face.y - 0.22f}, {face.x + 0.8f, face.y - 0.22f}});
    const CoverageGrid& cheeks = grid("Mia_Cheeks");
    EXPECT_GT(cheeks.coverage(), 0);
    // The nose, in the cheeks' own grid, and every other zone: bare.
    Vec3 nose = e().find_any("Mia_Cheeks")->inverse_transform_point({face.x, face.y - 0.22f, 0});
    // The nose is first brought into the zone's local space, where the grid's origin and cell size
    // apply. The distance from the origin divided by the cell size then gives the column and the
    // row.
    int col = static_cast<int>((nose.x - cheeks.origin().x) / CoverageGrid::kCell);
    int row = static_cast<int>((nose.y - cheeks.origin().y) / CoverageGrid::kCell);
    EXPECT_EQ(cheeks.value(col, row), 0);
    for (const char* other : {"Mia_Eyelids", "Mia_Lips", "Mia_Lashes", "Mia_Nails", "Noor_Cheeks"})
        EXPECT_EQ(grid(other).coverage(), 0) << other;
    EXPECT_TRUE(game->traced(R"("ev":"paint","zone":"Mia_Cheeks","coverage":0.1)"));
}

TEST_F(Vanity, CoverageGrowsWithStrokesUntilTheZoneIsDoneOnceThenStopsAtFull) {
    open(store_with({{"eyeshade", 1}}));
    // One line through both cheeks at a time: a little more with each pass.
    Vec2 face = world("Mia");
    float last = 0;
    for (int pass = 0; pass < 3; ++pass) {
        stroke("Blush_Brush", {{face.x - 0.8f, face.y - 0.22f}, {face.x + 0.8f, face.y - 0.22f}});
        EXPECT_GT(grid("Mia_Cheeks").coverage(), last);
        last = grid("Mia_Cheeks").coverage();
    }
    // This also matters for the next call: with a zone_done already traced, until_done would stop
    // it at once.
    EXPECT_FALSE(game->traced("zone_done"));
    over_the_cheeks(20, "Blush_Brush", true);
    EXPECT_TRUE(game->traced(R"("obj":"Chime_Sound","action":"play")"));
    EXPECT_TRUE(game->traced(R"("obj":"Zone_Sparkles","action":"play")"));
    // The smile is short-lived, which is why the stroke above lets go as soon as the zone is done.
    // Running on through all 20 passes could outlast it.
    EXPECT_EQ(e().get("Mia_Mouth").sprite_renderer().sprite, "Vanity/Faces/Mia/Mouth_Smile");
    game->run(2);
    EXPECT_EQ(e().get("Mia_Mouth").sprite_renderer().sprite, "Vanity/Faces/Mia/Mouth");
    // Painting past the done mark fills the grid to exactly 1, yet zone_done and the 0.9 paint
    // event must each stay at a single entry.
    over_the_cheeks(20);
    EXPECT_FLOAT_EQ(grid("Mia_Cheeks").coverage(), 1);
    EXPECT_EQ(game->count_traced(R"("ev":"zone_done","zone":"Mia_Cheeks")"), 1);
    EXPECT_EQ(game->count_traced(R"("ev":"paint","zone":"Mia_Cheeks","coverage":0.9)"), 1);
}

TEST_F(Vanity, TheSpongeTakesItOffAndTheZoneMaySparkleAgain) {
    open(store_with({{"eyeshade", 1}}));
    over_the_cheeks(20);
    ASSERT_GE(grid("Mia_Cheeks").coverage(), 0.9f);
    // The zone has to come down to exactly 0 here. The count of 2 below covers the whole game: one
    // zone_done from before the wipe and one from after it.
    over_the_cheeks(12, "Sponge");
    EXPECT_EQ(grid("Mia_Cheeks").coverage(), 0);
    over_the_cheeks(20);
    EXPECT_EQ(game->count_traced(R"("ev":"zone_done","zone":"Mia_Cheeks")"), 2);
}

TEST_F(Vanity, AToolOfACosmeticNotMadeIsGreyedWigglesAndPaintsNothing) {
    open(store_with({{"eyeshade", 1}}));  // the blush-on made, nothing else
    Vec2 face = world("Mia");
    stroke("Lipstick_Tool", {{face.x - 0.3f, face.y - 0.56f}, {face.x + 0.3f, face.y - 0.56f}}, 10);
    EXPECT_EQ(grid("Mia_Lips").coverage(), 0);
    SceneObject& lipstick = e().get("Lipstick_Tool");
    EXPECT_TRUE(lipstick.button && !lipstick.button->enabled);  // the player wiggles a refused tap
    EXPECT_LT(e().get("Lipstick_Tool_Tip").sprite_renderer().color.a, 1);
    game->tap_object("Lipstick_Tool");
    EXPECT_EQ(e().input().refusal().object, &lipstick);
    // A usable tool has no button at all, while the refused one carries a disabled button.
    EXPECT_FALSE(e().get("Blush_Brush").button);
}

TEST_F(Vanity, AToolTakesTheColourOfItsKeyAndTheFirstColourWithout) {
    struct Case {
        int key;
        // Keys 0, 2, 6 and 9 pick a colour by index. 99 and -1 lie outside the list and must fall
        // back to the first colour, the same one that 0 gives.
        const char* word;
    } cases[] = {{0, "Yellow"}, {2, "Pink"}, {6, "Purple"}, {9, "Black"}, {99, "Yellow"}, {-1, "Yellow"}};
    for (const Case& c : cases) {
        open(store_with({{"eyeshade", 1}, {"color_blushon", c.key}}));
        const Color want = find_color_word(c.word)->paint;
        Color got = e().get("Blush_Brush_Tip").sprite_renderer().color;
        EXPECT_EQ(got.r, want.r) << c.key;
        EXPECT_EQ(got.b, want.b) << c.key;
        // The tip has its colour as soon as the scene is open, but the zone's paint is checked
        // only after a stroke has carried the colour over to it.
        over_the_cheeks(1);
        EXPECT_EQ(e().find_any("Mia_Cheeks")->paint->color.g, want.g) << c.key;
    }
}

TEST_F(Vanity, TheLookAndTheFaceSurviveARestart) {
    fs::path dir = fresh_dir();
    open(store_with({{"eyeshade", 1}}, dir));
    script->next_face();  // Noor
    Vec2 face = world("Noor");
    stroke("Blush_Brush", {{face.x - 0.8f, face.y - 0.22f}, {face.x + 0.8f, face.y - 0.22f}});
    float painted = grid("Noor_Cheeks").coverage();
    // Without a coverage above 0, the comparison after the restart could pass with nothing saved.
    ASSERT_GT(painted, 0);
    game.reset();
    open(SettingsStore(dir));
    EXPECT_EQ(script->face(), 1);
    EXPECT_TRUE(e().find_any("Noor")->active());
    EXPECT_FALSE(e().find_any("Mia")->active());
    EXPECT_FLOAT_EQ(grid("Noor_Cheeks").coverage(), painted);
    EXPECT_EQ(grid("Mia_Cheeks").coverage(), 0);
    // The look the first game wrote must read back without complaint.
    EXPECT_FALSE(game->traced("warning"));
}

TEST_F(Vanity, ACorruptLookFileGivesFreshFacesAndOneWarningAndIsKept) {
    // The four texts fail at different points: the header line, the face number, the colour's hex
    // digits, and a zone line that ends before its grid.
    const char* bad[] = {
        "not a look\n",
        "# makeup-kitchen look 1\nface=x\n",
        "# makeup-kitchen look 1\nMia_Cheeks ff00zz 1x1:00\n",
        "# makeup-kitchen look 1\nMia_Cheeks ff6fa8\n",
    };
    for (const char* text : bad) {
        fs::path dir = fresh_dir();
        // The key has to be on disk before open() reads the directory. It makes the brush usable
        // for the painting at the end of the loop.
        SettingsStore(dir).set("eyeshade", 1);
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before the game starts.
        std::ofstream(dir / "look.txt") << text;
        open(SettingsStore(dir));
        EXPECT_EQ(game->count_traced(R"("ev":"warning")"), 1) << text;
        EXPECT_EQ(script->face(), 0);
        EXPECT_FALSE(fs::exists(dir / "look.txt"));
        int kept = 0;
        // rfind with position 0 is a prefix test, and each match adds 1. The bad file must have
        // been moved aside under a new name, exactly once, not deleted.
        for (const auto& f : fs::directory_iterator(dir))
            kept += f.path().filename().string().rfind("look.txt.corrupt-", 0) == 0;
        EXPECT_EQ(kept, 1) << text;
        // Painting goes on and is kept afresh.
        over_the_cheeks(1);
        EXPECT_TRUE(fs::exists(dir / "look.txt"));
    }
}

TEST_F(Vanity, PicturesAreKeptAndTheStripShowsTheLastSixAfterARestart) {
    fs::path dir = fresh_dir();
    open(store_with({{"eyeshade", 1}}, dir));
    over_the_cheeks(2);
    float painted = grid("Mia_Cheeks").coverage();
    // Seven pictures are one more than the strip can show. All are taken of the same look, so each
    // thumb, and the enlarged view, must have the same cheek coverage.
    for (int i = 0; i < 7; ++i) script->camera_btn();
    EXPECT_EQ(game->count_traced(R"("ev":"picture")"), 7);
    EXPECT_TRUE(game->traced(R"("ev":"picture","file":"picture-0007.png")"));
    EXPECT_TRUE(e().get("Thumb6").active());
    game.reset();

    open(SettingsStore(dir));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(e().find_any("Thumb" + std::to_string(i))->active()) << i;
    EXPECT_FLOAT_EQ(grid("Thumb1_Cheeks").coverage(), painted);
    EXPECT_EQ(grid("Thumb1_Lips").coverage(), 0);
    script->show_picture(3);
    EXPECT_TRUE(e().find_any("View")->active());
    EXPECT_FLOAT_EQ(grid("View_Cheeks").coverage(), painted);
    game->tap({0, 0});
    EXPECT_FALSE(e().find_any("View")->active());
    // Nothing but the game's own files in the folder: the pictures' looks, no stray temporaries.
    int looks = 0;
    for (const auto& f : fs::directory_iterator(dir / "pictures")) {
        EXPECT_EQ(f.path().extension(), ".look") << f.path();
        ++looks;
    }
    // The strip is limited to six, but the folder is not: the oldest picture keeps its file.
    EXPECT_EQ(looks, 7);
}

TEST_F(Vanity, APicturesFolderThatCannotBeWrittenSaysSoOnceAndTheGamePlaysOn) {
    fs::path dir = fresh_dir();
    SettingsStore(dir).set("eyeshade", 1);
    // A plain file under the folder's name makes creating the folder fail, whatever rights the
    // test runs with.
    std::ofstream(dir / "pictures") << "a file where the folder should be";
    open(SettingsStore(dir));
    script->camera_btn();
    script->camera_btn();
    // Two attempts must give one warning. The pattern stops before the closing quote, so the
    // warning may go on with more detail.
    EXPECT_EQ(game->count_traced(R"("ev":"warning","text":"cannot keep pictures)"), 1);
    EXPECT_FALSE(game->traced(R"("ev":"picture")"));
    EXPECT_TRUE(e().get("Pictures_Note").label->enabled);
    // The note hides itself within 3.5 seconds. The checks after it show that painting and saving
    // the look do not depend on the pictures folder.
    game->run(3.5);
    EXPECT_FALSE(e().get("Pictures_Note").label->enabled);
    over_the_cheeks(1);
    EXPECT_GT(grid("Mia_Cheeks").coverage(), 0);
    EXPECT_TRUE(fs::exists(dir / "look.txt"));
}

TEST_F(Vanity, TryItOnOpensTheVanityWithThatToolInTheHand) {
    // This test sets the game up itself because it starts in another scene. script stays null
    // here, so behaviours are fetched through e().
    test::reset_game_state();
    game = std::make_unique<TestGame>();
    game->engine().load_scene_now("Blushon_Making");
    game->frame();
    EXPECT_EQ(e().get("Try_On").tap_button().message, "try_on");
    e().get_behaviour<Blushon_Making_Script>().send("try_on");
    ASSERT_TRUE(game->run_until([&] { return e().scene_name() == "Vanity"; }, 2));
    EXPECT_EQ(game->store().get("eyeshade"), 1);  // what Home stores: nothing made is lost
    game->run(0.6);
    SceneObject& brush = e().get("Blush_Brush");
    auto& tool = *brush.get<Vanity_Tool>();
    EXPECT_NE(brush.local_position().y, tool.home().y);  // lifted off the tray, by the face
    EXPECT_TRUE(e().get("Indication1").sprite_renderer().enabled);
    // The other tool is the control: only the requested one may leave its place on the tray.
    EXPECT_EQ(e().get("Shadow_Applicator").local_position().y,
              e().get("Shadow_Applicator").get<Vanity_Tool>()->home().y);
    // The request must be cleared once it is served, or the next visit to the vanity would find it
    // still set.
    EXPECT_FALSE(GameManager::Instance().vanity_tool);
    over_the_cheeks(1);
    EXPECT_GT(grid("Mia_Cheeks").coverage(), 0);
    EXPECT_FALSE(e().get("Indication1").sprite_renderer().enabled);
}

TEST_F(Vanity, HomeGoesBackToTheHubWhoseMirrorShowsOnceACosmeticIsMade) {
    // With an empty store no cosmetic counts as made, so the mirror has to be both invisible and
    // untappable when the hub opens.
    open(store_with({}));
    script->send("home");
    ASSERT_TRUE(game->run_until([&] { return e().scene_name() == "Selection"; }, 10));
    game->frame();
    EXPECT_FALSE(e().find_any("Mirror")->sprite_renderer().enabled);
    EXPECT_FALSE(e().find_any("Mirror")->tap_button().enabled);
    game->store().set("color_blushon", 1);
    // The hub is loaded again so that it starts with the new key in the store.
    e().load_scene_now("Selection");
    game->frame();
    EXPECT_TRUE(e().get("Mirror").sprite_renderer().enabled);
    game->tap_object("Mirror");
    EXPECT_TRUE(game->run_until([&] { return e().scene_name() == "Vanity"; }, 2));
}

}  // namespace
}  // namespace mk
