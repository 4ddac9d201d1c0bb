// One frame of "Mascara_Making" at its heaviest moment, headless and drawn offscreen at
// 1080x1920. Played through the recipe to the spoon, the count is held on the 80 milestone:
// the melt, the water, the charcoal and the mixture all show at once, the ring turns, the
// spoon swings and the milestone's five tweens start again every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/desktop_driver.h"
#include "app/runner/scenario.h"
#include "app/runner/session.h"
#include "making/mascara/Mascara_Making_Script.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;

// The built-in player's plan, up to the spoon.
Scenario up_to_the_spoon() {
    std::ifstream in(MK_MASCARA_PLAN);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    auto to = text.find('\n', text.find("until draggable Spoon"));
    return parse_scenario(MK_MASCARA_PLAN, text.substr(0, to));
}

Options options() {
    Options o;
    o.offscreen = true;
    o.first_scene = "Mascara_Making";
    return o;
}

fs::path data_dir() {
    fs::path dir = fs::temp_directory_path() / ("mk_mascara_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

void start_stirring(Engine& e, FrameDriver& d) {
    run_scenario(up_to_the_spoon(), d, {});
    auto& script = e.get_behaviour<Mascara_Making_Script>();
    script.a = 80;
    script.threshold = 1e9f;  // the swings count no further
    Vec3 p = e.get("Spoon").position();
    e.input().press({p.x, p.y});
    d.frame();
    for (int i = 0; i < 30; ++i) d.frame();  // the fades reach the milestone's mix
}

template <class Frame>
void stir(benchmark::State& state, Engine& e, Frame frame) {
    bool right = true;
    for (auto _ : state) {
        e.input().move({right ? 1.7f : -0.3f, -0.5f});
        right = !right;
        frame();
    }
}

void BM_MascaraStirringHeadless(benchmark::State& state) {
    Options o = options();
    Session session(o, data_dir(), content_roots(o));
    session.start();
    HeadlessDriver driver(session.engine(), 60);
    start_stirring(session.engine(), driver);
    stir(state, session.engine(), [&] { driver.frame(); });
}
BENCHMARK(BM_MascaraStirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_MascaraStirringDrawn(benchmark::State& state) {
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
BENCHMARK(BM_MascaraStirringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
