// One frame of "EyeShade_Making" at its two heaviest moments, headless and drawn offscreen at
// 1080x1920: the spoon's count held on the 80 milestone (five fades and the bar start again every
// frame, so about ninety tweens run), and the bowl held pouring into the jar (the stream's
// particles over the tilted bowl and the jar). The built-in player's plan brings the scene there.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/desktop_driver.h"
#include "app/runner/scenario.h"
#include "app/runner/session.h"
#include "making/conventions.h"
#include "making/eyeshade/EyeShade_Making_Script.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;

// The plan's steps up to and including the first line that waits for `until`, in purple.
Scenario plan_up_to(const std::string& until) {
    std::ifstream in(MK_SOURCE_CONTENT "/autoplay/EyeShade_Making.scenario");
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    for (auto [from, to] : {std::pair<std::string, std::string>{"{Color}", "Purple"}, {"{color}", "purple"}})
        for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return parse_scenario("EyeShade_Making.scenario", text.substr(0, text.find('\n', text.find(until))));
}

Options options() {
    Options o;
    o.offscreen = true;
    o.first_scene = "EyeShade_Making";
    return o;
}

fs::path data_dir() {
    fs::path dir = fs::temp_directory_path() / ("mk_eyeshade_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// Presses the spoon and parks its counter on the 80 milestone.
void start_stirring(Engine& e, FrameDriver& d) {
    run_scenario(plan_up_to("until draggable Spoon"), d, {});
    auto& script = e.get_behaviour<EyeShade_Making_Script>();
    script.a = 80;
    script.threshold = 1e9f;
    Vec3 p = e.get("Spoon").position();
    e.input().press({p.x, p.y});
    d.frame();
}

// Tilts the bowl over the jar and lets its stream run, without the routine that would end it.
void start_pouring(Engine& e, FrameDriver& d) {
    run_scenario(plan_up_to("until draggable Bowl"), d, {});
    auto& script = e.get_behaviour<EyeShade_Making_Script>();
    SceneObject& bowl = e.get("Bowl");
    tilt_to_pour(bowl, {1.5f, 2.34f}, {0, 0, 66.499f});
    set_material(script, "Bowl_Particle", "EyeShade/EyeShade_Material/Purple_Material");
    play_particles(script, "Bowl_Particle");
    scale(e.get("Color_in_Jar"), {1, 1}, 2.5);
    for (int i = 0; i < 90; ++i) d.frame();  // the stream reaches the jar and the jar half fills
}

void run_stirring(benchmark::State& state, Engine& e, FrameDriver& d) {
    bool right = true;
    for (auto _ : state) {
        e.input().move({right ? 1.6f : -0.3f, -0.2f});
        right = !right;
        d.frame();
    }
}

void run_pouring(benchmark::State& state, FrameDriver& d) {
    for (auto _ : state) d.frame();
}

struct Headless {
    Options o = options();
    Session session{o, data_dir(), content_roots(o)};
    HeadlessDriver driver{(session.start(), session.engine()), 60};
};

struct Drawn {
    Options o = options();
    Session session{o, data_dir(), content_roots(o)};
    DesktopDriver driver{(session.start(), session.engine()), settings()};
    static DesktopSettings settings() {
        DesktopSettings s;
        s.window.offscreen = true;
        s.open_urls = false;
        return s;
    }
};

void BM_EyeShadeStirringHeadless(benchmark::State& state) {
    Headless h;
    start_stirring(h.session.engine(), h.driver);
    run_stirring(state, h.session.engine(), h.driver);
}
BENCHMARK(BM_EyeShadeStirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_EyeShadeStirringDrawn(benchmark::State& state) {
    Drawn h;
    start_stirring(h.session.engine(), h.driver);
    run_stirring(state, h.session.engine(), h.driver);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_EyeShadeStirringDrawn)->Unit(benchmark::kMillisecond);

void BM_EyeShadePouringHeadless(benchmark::State& state) {
    Headless h;
    start_pouring(h.session.engine(), h.driver);
    run_pouring(state, h.driver);
}
BENCHMARK(BM_EyeShadePouringHeadless)->Unit(benchmark::kMicrosecond);

void BM_EyeShadePouringDrawn(benchmark::State& state) {
    Drawn h;
    start_pouring(h.session.engine(), h.driver);
    run_pouring(state, h.driver);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_EyeShadePouringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
