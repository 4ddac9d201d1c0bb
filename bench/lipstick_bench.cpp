// One frame of "Lipstick_Making" at its heaviest, headless and drawn offscreen at 1080x1920: the
// player stirs while the count rests on the 100 milestone, where every layer of the bowl and the
// bar start their tweens again each frame, the circle turns and the spatula follows the finger.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/desktop_driver.h"
#include "app/runner/scenario.h"
#include "app/runner/session.h"
#include "making/lipstick/Lipstick_Making_Script.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;

// The recipe's steps from the glycerine to the spatula, out of the end-to-end scenario.
Scenario up_to_the_spatula() {
    std::ifstream in(MK_LIPSTICK_RECIPE);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    auto from = text.find("# Glycerine");
    auto to = text.find('\n', text.find("until draggable Spoon"));
    return parse_scenario(MK_LIPSTICK_RECIPE, text.substr(from, to - from));
}

Options options() {
    Options o;
    o.offscreen = true;
    o.first_scene = "Lipstick_Making";
    return o;
}

fs::path data_dir() {
    fs::path dir = fs::temp_directory_path() / ("mk_lipstick_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Presses the spatula and parks the counter on the 100 milestone.
void start_stirring(Engine& e, FrameDriver& d) {
    run_scenario(up_to_the_spatula(), d, {});
    auto& script = e.get_behaviour<Lipstick_Making_Script>();
    script.a = 100;
    script.threshold = 1e9f;
    Vec3 p = e.get("Spoon").position();
    e.input().press({p.x, p.y});
    d.frame();
}

template <class Frame>
void stir(benchmark::State& state, Engine& e, Frame frame) {
    bool right = true;
    for (auto _ : state) {
        e.input().move({right ? 1.45f : -0.36f, -0.5f});
        right = !right;
        frame();
    }
}

void BM_LipstickStirringHeadless(benchmark::State& state) {
    Options o = options();
    Session session(o, data_dir(), content_roots(o));
    session.start();
    HeadlessDriver driver(session.engine(), 60);
    start_stirring(session.engine(), driver);
    stir(state, session.engine(), [&] { driver.frame(); });
}
BENCHMARK(BM_LipstickStirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_LipstickStirringDrawn(benchmark::State& state) {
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
BENCHMARK(BM_LipstickStirringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
