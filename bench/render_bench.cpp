// The desktop player offscreen at 1080x1920 (software renderer):
//   BM_ColdStart  from SDL_Init to the first drawn frame: player, scene load, first step and draw
//                 (scene: $MK_BENCH_SCENE, else "Title")
//   BM_Frame      one frame, engine step plus draw, of "MainMenu" ($MK_BENCH_FRAME_SCENE)
// Scenes that do not exist yet fall back to the render test fixture; the label says so.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/desktop/desktop_driver.h"
#include "app/runner/session.h"

namespace {

using namespace mk;
namespace fs = std::filesystem;

fs::path data_dir() {
    fs::path dir = fs::temp_directory_path() / ("mk_render_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

Options bench_options(const std::string& wanted, std::string& label) {
    Options options;
    options.offscreen = true;
    options.content = {MK_TEST_CONTENT};
    options.first_scene = wanted;
    Resources probe(content_roots(options));
    if (probe.scene_file(wanted)) {
        label = "scene " + wanted;
    } else {
        options.first_scene = "render_test";
        label = "no scene '" + wanted + "' yet: the render_test fixture instead";
    }
    return options;
}

std::string scene_from_env(const char* name, const char* otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? v : otherwise;
}

DesktopSettings offscreen() {
    DesktopSettings s;
    s.window.offscreen = true;
    s.open_urls = false;
    return s;
}

void BM_ColdStart(benchmark::State& state) {
    std::string label;
    Options options = bench_options(scene_from_env("MK_BENCH_SCENE", "Title"), label);
    fs::path data = data_dir();
    for (auto _ : state) {
        Session session(options, data, content_roots(options));
        auto start = std::chrono::steady_clock::now();
        DesktopDriver driver(session.engine(), offscreen());  // SDL_Init happens here
        session.start();
        driver.frame();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetLabel(label);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Frame(benchmark::State& state) {
    std::string label;
    Options options = bench_options(scene_from_env("MK_BENCH_FRAME_SCENE", "MainMenu"), label);
    Session session(options, data_dir(), content_roots(options));
    session.start();
    DesktopDriver driver(session.engine(), offscreen());
    // Two seconds in: things have flown in and every texture is made.
    for (int i = 0; i < 120; ++i) driver.frame();
    for (auto _ : state) driver.frame();
    state.SetLabel(label + ", 1080x1920 software");
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
