// The road from launch to the main menu, on the real content.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/fixture.h"
#include "game/cosmetics.h"
#include "shell/GameManager.h"
#include "shell/SplashManager.h"

namespace mk {
namespace {

using test::TestGame;

// No game is held here, because some tests set GameManager values before they make one. Times are
// compared within a few frames of kFrame, as things happen on whole frames.
class Startup : public ::testing::Test {
  protected:
    void SetUp() override { test::reset_game_state(); }
    // Runs until the scene is current and gives false if the time runs out first, so callers allow
    // a little more than the expected wait.
    bool reach(TestGame& game, const std::string& scene, double seconds) {
        return game.run_until([&] { return game->scene_name() == scene; }, seconds);
    }
    const double kFrame = 1.0 / 60;
};

TEST_F(Startup, GameStateStartsEmptyWithBothSettingsOn) {
    auto& g = GameManager::Instance();
    EXPECT_EQ(&g, &GameManager::Instance());
    // Nothing chosen yet; for the two settings below, 0 means on.
    EXPECT_FALSE(g.object_name);
    EXPECT_FALSE(g.scene_name);
    EXPECT_EQ(g.sound, 0);
    EXPECT_EQ(g.voiceover, 0);
}

TEST_F(Startup, FirstLaunchWaitsForConsentThenRunsTheBar) {
    using Scenes = std::vector<std::string>;
    TestGame game;
    game->load_scene_now("Title");
    game.frame();
    // The title announces two scenes ahead; from the splash on, the list shrinks to what is still
    // to come.
    EXPECT_EQ(game->expected_scenes(), (Scenes{"Splash", "MainMenu"})) << "the title's next scenes";
    ASSERT_TRUE(reach(game, "Splash", 5));
    EXPECT_EQ(game->expected_scenes(), Scenes{"MainMenu"});
    EXPECT_NEAR(game.traced_at("\"ev\":\"scene\",\"name\":\"Splash\""), 3.0, 2 * kFrame);

    // The consent panel waits without a time limit.
    game.run(120);
    EXPECT_TRUE(game.traced("\"kind\":\"initialise\""));
    EXPECT_EQ(game->scene_name(), "Splash");
    EXPECT_TRUE(game->get_behaviour<SplashManager>().policyPanel->active());
    EXPECT_FALSE(game->find_any("Loading_Bar")->active()) << "nothing loads under the panel";

    // Taken before the tap, whose press and release use up frames of their own; that is why the 6
    // s below are allowed three frames of slack and not two.
    double accepted = game->time();
    game.tap_message("Accept");
    EXPECT_EQ(game.store().get("accept"), 1);
    EXPECT_TRUE(game->find_any("Loading_Bar")->active());
    ASSERT_TRUE(reach(game, "MainMenu", 7));
    EXPECT_NEAR(game->time() - accepted, 6.0, 3 * kFrame);
    EXPECT_EQ(game->expected_scenes(), Scenes{"Selection"});
    // The title jingle survived into the splash and was stopped there.
    EXPECT_FALSE(game->find_any("Sound")->audio_source().is_playing());
}

TEST_F(Startup, LaterLaunchSkipsThePanel) {
    TestGame game;
    // The same key that the Accept button writes on the first launch.
    game.store().set("accept", 1);
    game->load_scene_now("Splash");
    game.frame();
    EXPECT_FALSE(game->get_behaviour<SplashManager>().policyPanel->active());
    EXPECT_TRUE(game->find_any("Loading_Bar")->active());
    double start = game->time();
    ASSERT_TRUE(reach(game, "MainMenu", 7));
    // With no panel to answer, the bar's 6 s count from the scene's first frame.
    EXPECT_NEAR(game->time() - start, 6.0, 2 * kFrame);
}

TEST_F(Startup, PolicyFirstThenAcceptStillPasses) {
    TestGame game;
    game->load_scene_now("Splash");
    game.frame();
    game.tap_message("Policy");
    // The policy link is behind the parental gate too, so it opens once the question is answered.
    game->gate().answer(game->gate().question().answer);
    ASSERT_EQ(game->browser().opened().size(), 1u);
    EXPECT_EQ(game->browser().opened()[0].rfind("https://", 0), 0u);
    EXPECT_EQ(game->scene_name(), "Splash");
    // Reading the policy leaves the panel waiting; Accept must still start the bar and lead to the
    // menu.
    game.tap_message("Accept");
    EXPECT_TRUE(reach(game, "MainMenu", 7));
}

TEST_F(Startup, MenuMusicStartsOnceAndIsNotDoubledOnReturn) {
    TestGame game;
    game->load_scene_now("MainMenu");
    game.run(1);
    EXPECT_TRUE(game->get("Bg_Sound").audio_source().is_playing());
    EXPECT_TRUE(game.traced("\"kind\":\"banner\""));
    EXPECT_EQ(game.count_traced("\"obj\":\"Bg_Sound\",\"action\":\"play\""), 1);

    // The menu brings its own Bg_Sound each time it loads, while the one already playing lives on
    // across scenes.
    game->load_scene("MainMenu");
    game.run(1);
    // Counting by name finds a second copy even if it is silent; the trace count after it makes
    // sure the one that stays was not started again.
    int copies = 0;
    for (const auto& o : game->objects()) copies += o->name() == "Bg_Sound";
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(game.count_traced("\"obj\":\"Bg_Sound\",\"action\":\"play\""), 1);
    EXPECT_TRUE(game->get("Bg_Sound").audio_source().is_playing());
    EXPECT_EQ(game.count_traced("\"kind\":\"banner\""), 2);  // asked again on every visit
}

TEST_F(Startup, MusicOffIsNotStarted) {
    // 1 is off. It is set after SetUp has cleared the settings and before the menu loads, since
    // the menu decides on its way in whether to play.
    GameManager::Instance().sound = 1;
    TestGame game;
    game->load_scene_now("MainMenu");
    game.run(1);
    EXPECT_FALSE(game->get("Bg_Sound").audio_source().is_playing());
}

TEST_F(Startup, MenuPiecesFlyInToTheirPlaces) {
    TestGame game;
    game->load_scene_now("MainMenu");
    // Longer than the last piece needs to arrive, so what is compared is where the pieces rest.
    game.run(3);
    struct Want {
        const char* name;
        float x, y;
    };
    for (Want w : {Want{"Kit", -0.09f, -1.15f},
                   {"T2", -2.14f, -0.53f},
                   {"T1", -2.34f, -1.87f},
                   {"Brush", -1.98f, -3.02f},
                   {"NailPolish", 2.19f, -0.91f},
                   {"Dryer", 1.84f, -2.53f},
                   {"Kit2", 0.08f, -3.08f},
                   {"Play_Button", -1.38f, 1.35f},
                   {"Title", -2.06f, 5.47f}}) {
        Vec3 p = game->get(w.name).local_position();
        EXPECT_FLOAT_EQ(p.x, w.x) << w.name;
        EXPECT_FLOAT_EQ(p.y, w.y) << w.name;
        EXPECT_EQ(p.z, 0.0f) << w.name;
    }
}

TEST_F(Startup, PlayDuringTheFlyInLoadsTheHubAfterAPause) {
    TestGame game;
    game->load_scene_now("MainMenu");
    game.run(0.5);  // the pieces are still flying
    game.tap_message("play_btn");
    // One frame is taken off because the tap had already fired when tap_message returned.
    double tapped = game->time() - kFrame;  // the tap fired on the release frame
    game.run(0.5);
    double loaded = game.traced_at("Selection");
    ASSERT_GT(loaded, 0);
    // The pause is 0.3 s, plus a frame for the asked-for scene to load.
    EXPECT_NEAR(loaded - tapped, 0.3 + kFrame, 1.5 * kFrame);
}

// --- the router -----------------------------------------------------------------------

struct RouteCase {
    const char* scene_name;
    const char* scene;
};

// Takes the reset and helpers from Startup and adds a parameter, so each route runs as a test of
// its own.
class Router : public Startup, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Router, LoadsItsTargetSixAndAHalfSecondsAfterStart) {
    // The Loading scene learns where to go from this value alone, so it must be set before that
    // scene loads.
    GameManager::Instance().scene_name = GetParam().scene_name;
    TestGame game;
    game->load_scene_now("Loading");
    game.frame();
    EXPECT_EQ(game->expected_scenes(), std::vector<std::string>{GetParam().scene})
        << "the target is known from the start, for the player to prepare";
    // Either the target loaded or, where that scene is not made yet, the frame that asks for it
    // ends with an error naming it.
    double at = -1;
    try {
        game.run(7);
    } catch (const SceneLoadError& e) {
        EXPECT_EQ(e.scene, GetParam().scene);
        at = game->time();
    }
    // Still negative when nothing was thrown: the scene did load, and the time is taken from its
    // trace line. Both ways must land 6.5 s and a frame after the start.
    if (at < 0) at = game.traced_at(std::string("\"name\":\"") + GetParam().scene + "\"");
    ASSERT_GT(at, 0) << GetParam().scene;
    EXPECT_NEAR(at, 6.5 + kFrame, 2 * kFrame);
    EXPECT_TRUE(game.traced("\"kind\":\"interstitial\""));
}

INSTANTIATE_TEST_SUITE_P(AllTargets, Router, ::testing::ValuesIn([] {
                             // Two fixed routes and one for each cosmetic, read from the game's
                             // own list, so a new cosmetic is covered without a change here. The
                             // route's key also becomes the test's name, so keys must be unique
                             // and made of letters, digits or underscores.
                             std::vector<RouteCase> cases{{"market", "Market_Scene"}, {"home", "Selection"}};
                             for (const Cosmetic& c : cosmetics()) cases.push_back({c.name, c.making_scene});
                             return cases;
                         }()),
                         [](const auto& info) { return std::string(info.param.scene_name); });

TEST_F(Startup, TheHubAndTheMarketAnnounceTheLoadingScreenTheyLeadTo) {
    GameManager::Instance().object_name = "blushon";
    for (const char* scene : {"Selection", "Market_Scene"}) {
        TestGame game;
        game->load_scene_now(scene);
        game.frame();
        const auto& expected = game->expected_scenes();
        // A search and not an exact match, because these scenes may lead to others as well.
        EXPECT_NE(std::find(expected.begin(), expected.end(), "Loading"), expected.end()) << scene;
    }
}

TEST_F(Startup, RouterWithAnUnknownTargetStaysOnTheLoadingScene) {
    // The known key is "market" with a small m, so this one matches no route.
    GameManager::Instance().scene_name = "Market";  // case matters
    TestGame game;
    game->load_scene_now("Loading");
    // Well past the 6.5 s at which a known target would load; the count of 1 is the Loading scene
    // itself.
    game.run(10);
    EXPECT_EQ(game->scene_name(), "Loading");
    EXPECT_EQ(game->scene_loads(), 1u);
    EXPECT_TRUE(game->expected_scenes().empty());
}

}  // namespace
}  // namespace mk
