// One frame of "NailPolish_Making" at its busiest moments, headless and drawn offscreen at
// 1080x1920: stirring with the count held on a milestone (five tweens start again every
// frame), the pour into the bottle (the turned bowl and its stream), and the finish (the
// turning "Layer" behind the bottle, three confetti bursts and the sparkles).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/desktop/desktop_driver.h"
#include "app/runner/scenario.h"
#include "app/runner/session.h"
#include "making/nailpolish/NailPolish_Making_Script.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;

// The recipe up to the spoon, in scenario steps.
constexpr const char* kToTheSpoon = R"(wait 2
tap-message skyblue_btn
until draggable SkyBlue_Color_Jar 3
wait 0.5
drag SkyBlue_Color_Jar -0.9 0.2
until draggable Alcohol 8
drag Alcohol -0.9 0.2
until draggable Base 8
drag Base -0.9 0.2
until draggable Spoon 8
)";

constexpr const char* kIntoTheBottle = R"(stir Spoon 180
until draggable Bowl 5
drag Bowl -0.3 1.2
wait 0.8
)";

constexpr const char* kFinish = "wait 3.7\n";  // the bursts have just gone off

Options options() {
    Options o;
    o.offscreen = true;
    o.first_scene = "NailPolish_Making";
    return o;
}

fs::path data_dir() {
    fs::path dir = fs::temp_directory_path() / ("mk_nailpolish_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

void play(FrameDriver& d, const char* steps) {
    run_scenario(parse_scenario("nailpolish_bench", steps), d, {});
}

// Presses the spoon and parks the counter on the 100 milestone, where every layer fades.
void start_stirring(Engine& e, FrameDriver& d) {
    play(d, kToTheSpoon);
    auto& script = e.get_behaviour<NailPolish_Making_Script>();
    script.a = 100;
    script.threshold = 1e9f;
    Vec3 p = e.get("Spoon").position();
    e.input().press({p.x, p.y});
    d.frame();
}

enum class Moment { Stirring, Pouring, Finish };

// Runs the scene to the moment; then each iteration is one frame (while stirring, a swing).
template <class Driver, class Make>
void bench(benchmark::State& state, Moment m, Make make_driver) {
    Options o = options();
    Session session(o, data_dir(), content_roots(o));
    session.start();
    Engine& e = session.engine();
    Driver driver = make_driver(e);
    if (m == Moment::Stirring) {
        start_stirring(e, driver);
    } else {
        play(driver, kToTheSpoon);
        play(driver, kIntoTheBottle);
        if (m == Moment::Finish) play(driver, kFinish);
    }
    bool right = true;
    for (auto _ : state) {
        if (m == Moment::Stirring) {
            e.input().move({right ? 1.9f : -0.7f, -0.2f});
            right = !right;
        }
        driver.frame();
    }
}

HeadlessDriver headless(Engine& e) { return HeadlessDriver(e, 60); }

void BM_NailPolishHeadless(benchmark::State& state, Moment m) { bench<HeadlessDriver>(state, m, headless); }
// The pour and the finish last a second or two of game time: a fixed number of frames keeps
// every measured frame inside its moment.
BENCHMARK_CAPTURE(BM_NailPolishHeadless, stirring, Moment::Stirring)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NailPolishHeadless, pouring, Moment::Pouring)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NailPolishHeadless, finish, Moment::Finish)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

void BM_NailPolishDrawn(benchmark::State& state, Moment m) {
    DesktopSettings s;
    s.window.offscreen = true;
    s.open_urls = false;
    bench<DesktopDriver>(state, m, [&](Engine& e) -> DesktopDriver { return DesktopDriver(e, s); });
    state.SetLabel("1080x1920 software");
}
BENCHMARK_CAPTURE(BM_NailPolishDrawn, stirring, Moment::Stirring)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NailPolishDrawn, pouring, Moment::Pouring)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NailPolishDrawn, finish, Moment::Finish)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
