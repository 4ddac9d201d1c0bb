// Scenario files: every failure names FILE:LINE, shape errors before anything runs.
#include "app/runner/scenario.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Runs `text` as the file "t.scenario" over the demo test scene; returns the error, or "" if none.
std::string run(const std::string& text, double* time = nullptr) {
    // A new game for every call, so no case inherits objects or clock from the one before. The
    // scene is loaded before the text is parsed, which leaves a clock to read even when parsing
    // fails.
    TestGame g;
    g->load_scene_now("demo");
    HeadlessDriver driver(g.engine(), 60);
    try {
        // The parse finishes before run_scenario is entered, so a shape error leaves the game
        // untouched. Either step may throw ScenarioError, and the caller tells them apart by the
        // time handed back. Another kind of exception is not caught here and fails the test.
        run_scenario(parse_scenario("t.scenario", text), driver, {});
    } catch (const ScenarioError& e) {
        if (time) *time = g->time();
        return e.what();
    }
    if (time) *time = g->time();
    return "";
}

TEST(Scenario, ShapeErrorsNameTheLineBeforeAnythingRuns) {
    // The text is a std::string because two cases hold a NUL byte, where a plain C string would
    // end. They pass their length by hand: "wait 1\n" is 7 bytes and "dump \0\n" another 7, hence
    // 14.
    struct Case {
        std::string text;
        const char* want;
    };
    const Case cases[] = {
        {"wait 1\n\n  # a comment\nsqueeze Tube\n", "t.scenario:4: unknown command 'squeeze'"},
        {"wait 1\ntap\n", "t.scenario:2: wrong number of words for 'tap'"},
        {"wait 1 2\n", "t.scenario:1: wrong number of words for 'wait'"},
        {"expect scene\n", "t.scenario:1: wrong number of words for 'expect'"},
        {"release now # no words after release\n", "t.scenario:1: wrong number of words for 'release'"},
        // Numbers are checked too, wherever the line is: a typo on line 3 fails before line 1 runs.
        {"wait 0.5\ntap-at 0 0\nwait 1.O\n", "t.scenario:3: '1.O' is not a number"},
        {"wait inf\n", "t.scenario:1: 'inf' is not a finite number"},
        {"wait nan\n", "t.scenario:1: 'nan' is not a finite number"},
        {"wait -1\n", "t.scenario:1: '-1' is out of range for seconds"},
        {"wait 2562047788015\n", "t.scenario:1: '2562047788015' is out of range for seconds"},
        {"until scene Title 1e300\n", "t.scenario:1: '1e300' is out of range for seconds"},
        {"until later Bob\n", "t.scenario:1: until expects scene, draggable, tappable or stopped"},
        {"tap-message Accept 1e12\n", "t.scenario:1: '1e12' is out of range for a count from 1"},
        {"tap-message Accept 0\n", "t.scenario:1: '0' is out of range for a count from 1"},
        {"tap-message Accept 1.5\n", "t.scenario:1: '1.5' is not a whole number"},
        {"stir Spoon 1e12\n", "t.scenario:1: '1e12' is out of range for a count"},
        {"tap-at nan 0\n", "t.scenario:1: 'nan' is not a finite number"},
        {"press 0 -1e30\n", "t.scenario:1: '-1e30' is out of range for a world coordinate"},
        {"drag Bob 0 0 inf\n", "t.scenario:1: 'inf' is not a finite number"},
        {"expect key accept 1e12\n", "t.scenario:1: '1e12' is out of range for a settings value"},
        {"expect Bob alpha nan\n", "t.scenario:1: 'nan' is not a finite number"},
        {"expect Bob local 1\n", "t.scenario:1: 'expect OBJ local' takes 2 value(s)"},
        {"expect Chime playing yes\n", "t.scenario:1: Chime playing expects 0 or 1"},
        {"expect Bob colour red\n", "t.scenario:1: unknown property 'colour'"},
        {"wait soon\n", "t.scenario:1: 'soon' is not a number"},
        // `shot` and `dump` write only inside their folder, under a name that is all there.
        {"shot ../escaped\n", "t.scenario:1: '../escaped' must be a plain, printable file name"},
        {"shot ..\n", "t.scenario:1: '..' must be a plain, printable file name"},
        {"dump /tmp/state.json\n", "t.scenario:1: '/tmp/state.json' must be a plain, printable file name"},
        {"dump sub/state.json\n", "t.scenario:1: 'sub/state.json' must be a plain, printable file name"},
        {std::string("wait 1\ndump \0\n", 14), "t.scenario:2: '\\x00' must be a plain, printable file name"},
        {std::string("shot a\0b\n", 9), "t.scenario:1: 'a\\x00b' must be a plain, printable file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.want);
        // Starts at a value the clock does not have, so a 0 below must have been written by run().
        double time = -1;
        // rfind from position 0 can match only at the start, so `want` is a prefix and the message
        // may go on after it. The second run() is evaluated only when the check fails.
        EXPECT_EQ(run(c.text, &time).rfind(c.want, 0), 0u) << run(c.text);
        EXPECT_EQ(time, 0) << "nothing ran";
    }
}

TEST(Scenario, RunErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* want;
        double at;  // game time when it failed
    };
    // The times add up: a wait of 0.25 s and then a timeout of 1 s fail at 1.25. An `expect` takes
    // no game time, so a case made of nothing else fails at 0.
    const Case cases[] = {
        {"wait 0.5\nexpect Bob local -1 -1.5\nexpect Bob local 0 0\n",
         "t.scenario:3: expected Bob local x 0, got -1", 0.5},
        {"expect scene demo\nexpect scene Title\n", "t.scenario:2: expected scene 'Title', got 'demo'", 0},
        {"wait 0.25\nuntil scene Title 1\n", "t.scenario:2: timed out after 1 s waiting for scene 'Title'",
         1.25},
        {"until stopped Bob 0.5\n", "t.scenario:1: timed out after 0.5 s waiting for 'Bob' to stop moving",
         0.5},
        {"\nexpect Nobody active 1\n", "t.scenario:2: no object named 'Nobody'", 0},
        {"tap Nobody\n", "t.scenario:1: no active object named 'Nobody' in scene 'demo'", 0},
        {"tap Bob\n", "t.scenario:1: object 'Bob' has no collider", 0},
        {"expect Music alpha 1\n",
         "t.scenario:1: content error: scene 'demo': object 'Music' has no UI image", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double time = -1;
        // Run once and kept, since the message is needed both for the check and for the failure
        // text.
        std::string error = run(c.text, &time);
        EXPECT_EQ(error.rfind(c.want, 0), 0u) << error;
        EXPECT_NEAR(time, c.at, 1e-9);
    }
}

// Drives the engine directly instead of through run(), which passes empty settings and so has no
// folder to give.
TEST(Scenario, DumpWritesIntoTheScenarioFolderAndNeverThroughALink) {
    namespace fs = std::filesystem;
    TestGame g;
    g->load_scene_now("demo");
    HeadlessDriver driver(g.engine(), 60);
    ScenarioSettings settings;
    const fs::path dir = test::own_temp("scenario_dump");
    settings.screenshot_dir = dir.string();
    // Clears what an earlier run left. Nothing in the test makes the folder again, so the first
    // dump has to.
    fs::remove_all(dir);
    run_scenario(parse_scenario("t.scenario", "dump state.json\n"), driver, settings);
    EXPECT_TRUE(fs::is_regular_file(dir / "state.json"));

    // A link planted in the folder, to a file outside it, is not written through.
    const fs::path victim = test::own_temp("scenario_dump_victim");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // dump is tried.
    std::ofstream(victim) << "keep me\n";
    // Needs the folder that the first dump made, so it cannot move above that run.
    fs::create_symlink(victim, dir / "planted.json");
    try {
        run_scenario(parse_scenario("t.scenario", "wait 0\ndump planted.json\n"), driver, settings);
        // Not a fatal failure, so the check of the victim and the cleanup below still happen.
        ADD_FAILURE() << "expected an error";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("t.scenario:2: dump planted.json: cannot write", 0), 0u)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
    }
    // Reads the target itself: an error alone would not prove that the file was left as it was.
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me\n");
    // Removes the link but not what it points to, so the victim needs a removal of its own.
    fs::remove_all(dir);
    fs::remove(victim);
}

// Only a regular file of a sane size is read as a scenario: a device or a fifo would hang the run.
TEST(Scenario, OnlyARegularFileIsReadAsAScenario) {
    namespace fs = std::filesystem;
    const fs::path dir = test::own_temp("scenario_files");
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    std::ofstream(dir / "huge");
    // 17u << 20 is 17825792 bytes, 17 MiB.
    fs::resize_file(dir / "huge", 17u << 20);  // sparse: costs no disk
    struct Case {
        std::string file;
        const char* says;
    };
    // Reading /dev/zero never reaches an end, and opening a fifo that has no writer blocks, so a
    // missing check would show as a hang and not as a failed expectation.
    const Case cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {(dir / "fifo").string(), "it is not a regular file"},
        {(dir / "huge").string(), "it is larger than"},
        {(dir / "none").string(), "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            load_scenario(c.file);
            ADD_FAILURE() << "expected an error";
        } catch (const ScenarioError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.file + ":0: cannot read the scenario file: ", 0), 0u)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

TEST(Scenario, APassingScenarioRunsToItsEnd) {
    double time = -1;
    // The `wait 1` accounts for one second of the 1.5 checked below, so `until stopped` must
    // return after half a second, as soon as Slide is at rest.
    EXPECT_EQ(run("expect Pin position 0 3\nuntil stopped Slide\nexpect Slide local 2 -4\nwait 1\n", &time),
              "");
    EXPECT_NEAR(time, 1.5, 1e-9);
}

}  // namespace
}  // namespace mk
