// The game's own scenes drawn offscreen at 1080x1920 by the software renderer, the renderer a
// phone's browser or a machine without a GPU runs:
//   BM_MarketCollecting   a frame of "Market_Scene" once the cart is full (sparkles and win dots)
//   BM_SelectionFrame     a frame of "Selection" at rest
//   BM_FirstVisit/SCENE   the frame that swaps to SCENE and draws it for the first time, on a
//                         first launch (nothing on disk) and on a later one (the raster cache
//                         on disk holds what the first one drew); _unexpected: a first launch
//                         where nothing said SCENE comes next, so its first frame makes it all
//                         (as every first visit did before scenes were prepared ahead)
// The stirring frame is bench/stir_bench.cpp.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/desktop/desktop_driver.h"
#include "app/runner/scenario.h"
#include "app/runner/session.h"
#include "shell/GameManager.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;

fs::path data_dir() {
    fs::path dir = fs::temp_directory_path() / ("mk_scene_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

DesktopSettings offscreen(const fs::path& raster_cache = {}) {
    DesktopSettings s;
    s.raster_cache = raster_cache;
    s.window.offscreen = true;
    s.open_urls = false;
    return s;
}

struct Run {
    explicit Run(const std::string& scene, const fs::path& raster_cache = {}) {
        options.offscreen = true;
        options.first_scene = scene;
        options.content = {MK_TEST_CONTENT};
        session = std::make_unique<Session>(options, data_dir(), content_roots(options));
        session->start();
        driver = std::make_unique<DesktopDriver>(session->engine(), offscreen(raster_cache));
    }
    void play(const std::string& text) { run_scenario(parse_scenario("bench", text), *driver, {}); }
    Engine& engine() { return session->engine(); }
    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<DesktopDriver> driver;
};

void BM_MarketCollecting(benchmark::State& state) {
    Run run("Selection");
    run.play(
        "tap-message blushon\nuntil scene Market_Scene 10\nwait 1.5\n"
        "tap-message blushon_btn 1\ntap-message blushon_btn 1\ntap-message blushon_btn 1\n"
        "tap-message blushon_btn 1\ntap-message blushon_btn 1\ntap-message blushon_btn 1\n"
        "tap-message blushon_btn 1\nwait 0.6\n");
    for (auto _ : state) run.driver->frame();
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_MarketCollecting)->Unit(benchmark::kMillisecond);

void BM_SelectionFrame(benchmark::State& state) {
    Run run("Selection");
    run.play("wait 2\n");
    for (auto _ : state) run.driver->frame();
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_SelectionFrame)->Unit(benchmark::kMillisecond);

enum class Launch { First, Later, Unexpected };

// A fresh player on an empty scene each time, so nothing of the scene is made yet. The scene
// is expected next, as the router or the title says, and the empty one plays on for as long
// as the pictures take (the router shows for 6.5 s) before the load.
void BM_FirstVisit(benchmark::State& state, const char* scene, Launch launch) {
    bool later_launch = launch == Launch::Later;
    fs::path cache = data_dir() / (std::string("rasters_") + scene);
    fs::remove_all(cache);
    auto visit = [&] {
        GameManager::Instance().object_name = "blushon";
        Run run("empty", cache);
        run.driver->frame();
        if (launch != Launch::Unexpected) {
            run.engine().expect_scene(scene);
            run.driver->frame();
            for (int i = 0; i < 390 && run.driver->preparing(); ++i) run.driver->frame();
        }
        run.engine().load_scene(scene);
        auto start = std::chrono::steady_clock::now();
        run.driver->frame();
        return std::chrono::steady_clock::now() - start;
    };
    if (later_launch) visit();  // the first launch, which fills the cache
    for (auto _ : state) {
        if (!later_launch) fs::remove_all(cache);
        state.SetIterationTime(std::chrono::duration<double>(visit()).count());
    }
    state.SetLabel(later_launch ? "a later launch" : "the first launch");
}
#define MK_FIRST_VISIT(name, scene)                                                \
    BENCHMARK_CAPTURE(BM_FirstVisit, name##_unexpected, scene, Launch::Unexpected) \
        ->UseManualTime()                                                          \
        ->Unit(benchmark::kMillisecond)                                            \
        ->Iterations(5);                                                           \
    BENCHMARK_CAPTURE(BM_FirstVisit, name, scene, Launch::First)                   \
        ->UseManualTime()                                                          \
        ->Unit(benchmark::kMillisecond)                                            \
        ->Iterations(5);                                                           \
    BENCHMARK_CAPTURE(BM_FirstVisit, name##_later, scene, Launch::Later)           \
        ->UseManualTime()                                                          \
        ->Unit(benchmark::kMillisecond)                                            \
        ->Iterations(5)
MK_FIRST_VISIT(Splash, "Splash");
MK_FIRST_VISIT(MainMenu, "MainMenu");
MK_FIRST_VISIT(Selection, "Selection");
MK_FIRST_VISIT(Market, "Market_Scene");
MK_FIRST_VISIT(Blushon, "Blushon_Making");

}  // namespace

BENCHMARK_MAIN();
