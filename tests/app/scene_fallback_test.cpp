// A scene that cannot load never leaves a child on a full loading bar: the runner ends with a
// content error naming it, and the desktop player's free play goes back to the hub (or the menu).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app/runner/run.h"
#include "app/runner/session.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = -1;
    std::string scene, err, trace;
};

// The loading scene with the router pointed at `route`, over a content folder that breaks a scene.
Outcome run_loading(const char* broken, const char* route, Options options) {
    std::string dir = (fs::path(testing::TempDir()) / "fallback_XXXXXX").string();
    EXPECT_NE(::mkdtemp(dir.data()), nullptr);
    options.content = {std::string(MK_TEST_FIXTURES) + "/" + broken};
    options.first_scene = "Loading";
    if (!options.max_time) options.max_time = 20;
    GameManager::Instance().scene_name = route;
    Outcome r;
    Session session(options, dir, content_roots(options));
    session.engine().trace().set_sink([&](const std::string& line) { r.trace += line + "\n"; });
    session.start();
    HeadlessDriver driver(session.engine(), 60);
    testing::internal::CaptureStderr();
    r.code = drive(driver, options);
    r.err = testing::internal::GetCapturedStderr();
    r.scene = session.engine().scene_name();
    fs::remove_all(dir);
    return r;
}

TEST(SceneFallback, HeadlessAndScenarioRunsEndWithAContentErrorNamingTheScene) {
    Options plain;
    plain.headless = true;
    Options scripted = plain;
    std::string file = (fs::path(testing::TempDir()) / "fallback_wait.scenario").string();
    std::ofstream(file) << "wait 15\n";
    scripted.scenario = file;
    for (const Options& options : {plain, scripted}) {
        SCOPED_TRACE(options.scenario ? "scenario" : "plain");
        Outcome r = run_loading("broken_market", "market", options);
        EXPECT_EQ(r.code, kExitContent);
        EXPECT_NE(r.err.find("cannot load scene 'Market_Scene'"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("missing sprite 'Market/no_such_shelf'"), std::string::npos) << r.err;
        EXPECT_EQ(r.scene, "Loading");
    }
}

TEST(SceneFallback, TheDesktopPlayerTakesTheChildBackToTheHubOrTheMenu) {
    struct Case {
        const char* broken;
        const char* route;
        const char* back_to;
    };
    for (const Case& c :
         {Case{"broken_market", "market", "Selection"}, Case{"broken_hub", "home", "MainMenu"}}) {
        SCOPED_TRACE(c.broken);
        Options desktop;  // free play without --headless
        Outcome r = run_loading(c.broken, c.route, desktop);
        EXPECT_EQ(r.code, kExitOk) << r.err;
        EXPECT_EQ(r.scene, c.back_to);
        EXPECT_NE(r.err.find(std::string("going back to '") + c.back_to + "'"), std::string::npos) << r.err;
        EXPECT_NE(r.trace.find("\"ev\":\"warning\""), std::string::npos);
        EXPECT_NE(r.trace.find(std::string("\"ev\":\"scene\",\"name\":\"") + c.back_to + "\""),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace mk
