/*
 * Builds a game at a chosen scene, brings it to a moment by scenario text, then steps it one frame
 * at a time. The constructor starts the session before making the driver, and scenarios, presses
 * and swings all advance the game through that one driver. A press is never released here, so a
 * following swing moves with the finger still down.
 */
#include "bench_game.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/desktop_driver.h"
#include "app/runner/scenario.h"

namespace mk::bench {

namespace {
Options offscreen_at(const std::string& scene) {
    Options o;
    o.offscreen = true;
    o.first_scene = scene;
    return o;
}

std::filesystem::path data_dir(const std::string& scene) {
    // The process id keeps two runs at once apart; a folder that already exists is accepted and
    // used as it is.
    auto dir =
        std::filesystem::temp_directory_path() / ("mk_bench_" + scene + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

BenchGame::BenchGame(const std::string& first_scene, Drawing drawing)
    : options_(offscreen_at(first_scene)),
      session_(options_, data_dir(first_scene), content_roots(options_)) {
    session_.start();
    if (drawing == Drawing::Headless) {
        driver_ = std::make_unique<HeadlessDriver>(engine(), 60);
    } else {
        DesktopSettings s;
        s.window.offscreen = true;
        s.open_urls = false;
        driver_ = std::make_unique<DesktopDriver>(engine(), s);
    }
}

void BenchGame::play(const std::string& steps) { run_scenario(parse_scenario("bench", steps), *driver_, {}); }

void BenchGame::press_tool(const char* tool) {
    Vec3 p = engine().get(tool).position();
    engine().input().press({p.x, p.y});
    frame();
}

std::string steps_between(const std::string& file, const std::string& from, const std::string& to,
                          const std::string& color) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    std::string lower = color;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto [word, by] : {std::pair<std::string, std::string>{"{Color}", color}, {"{color}", lower}})
        for (std::size_t at; (at = text.find(word)) != std::string::npos;) text.replace(at, word.size(), by);
    std::size_t begin = from.empty() ? 0 : text.find(from);
    // A `to` on the same line as `from` counts. With no `to`, or no newline after it, the end is
    // npos and the text runs to its end; a missing `from` makes substr throw std::out_of_range.
    std::size_t end = text.find('\n', text.find(to, begin));
    return text.substr(begin, end - begin);
}

void swing(benchmark::State& state, BenchGame& game, float x0, float x1, float y) {
    bool right = true;
    for (auto _ : state) {
        game.engine().input().move({right ? x1 : x0, y});
        right = !right;
        game.frame();
    }
}

}  // namespace mk::bench
