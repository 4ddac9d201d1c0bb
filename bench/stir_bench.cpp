// One frame of "Blushon_Making" while the player stirs, headless and drawn offscreen at
// 1080x1920. The recipe is played up to the spoon first; the count is then held on a
// milestone, the heaviest moment (its tweens start again every frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/desktop_driver.h"
#include "app/runner/scenario.h"
#include "app/runner/session.h"
#include "making/blushon/Blushon_Making_Script.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;

// The recipe's steps from the wax to the spoon, out of the end-to-end scenario.
Scenario up_to_the_spoon() {
    std::ifstream in(MK_RECIPE_SCENARIO);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    auto from = text.find("# Wax and glycerine");
    auto to = text.find("until draggable Spoon");
    to = text.find('\n', to);
    return parse_scenario(MK_RECIPE_SCENARIO, text.substr(from, to - from));
}

Options options() {
    Options o;
    o.offscreen = true;
    o.first_scene = "Blushon_Making";
    return o;
}

fs::path data_dir() {
    fs::path dir = fs::temp_directory_path() / ("mk_stir_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Presses the spoon and parks the counter on the 40 milestone; returns the swing's two ends.
void start_stirring(Engine& e, FrameDriver& d) {
    run_scenario(up_to_the_spoon(), d, {});
    auto& script = e.get_behaviour<Blushon_Making_Script>();
    script.a = 40;
    script.threshold = 1e9f;
    Vec3 p = e.get("Spoon").position();
    e.input().press({p.x, p.y});
    d.frame();
}

template <class Frame>
void stir(benchmark::State& state, Engine& e, Frame frame) {
    bool right = true;
    for (auto _ : state) {
        e.input().move({right ? 1.9f : -0.2f, -0.2f});
        right = !right;
        frame();
    }
}

void BM_StirringHeadless(benchmark::State& state) {
    Options o = options();
    Session session(o, data_dir(), content_roots(o));
    session.start();
    HeadlessDriver driver(session.engine(), 60);
    start_stirring(session.engine(), driver);
    stir(state, session.engine(), [&] { driver.frame(); });
}
BENCHMARK(BM_StirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_StirringDrawn(benchmark::State& state) {
    Options o = options();
    Session session(o, data_dir(), content_roots(o));
    session.start();
    DesktopSettings s;
    s.window.offscreen = true;
    s.open_urls = false;
    DesktopDriver driver(session.engine(), s);
    start_stirring(session.engine(), driver);
    stir(state, session.engine(), [&] { driver.frame(); });
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_StirringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
