// The vanity while the child paints: one stroke (a frame's move of the blush brush over the
// cheeks), a whole frame of its logic headless, and a frame drawn offscreen at 1080x1920 by the
// software renderer, with its 99th percentile and worst. Every cosmetic is made; a zone that
// fills up is wiped, so every frame paints.
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_game.h"
#include "vanity/Vanity_Script.h"
#include "vanity/Vanity_Tool.h"

namespace {

using namespace mk;
using namespace mk::bench;

void make_everything(BenchGame& game) {
    SettingsStore& s = game.engine().store();
    for (const char* key : {"eyeshade", "lipstick", "mascara", "nailpolish", "color_nailpolish"})
        s.set(key, 1);
    game.engine().load_scene_now("Vanity");
    game.frames(2);
}

// The finger's path over Mia's cheeks: back and forth, a frame's move at a time.
struct Zigzag {
    Vec2 face;
    int i = 0;
    Vec2 next() {
        constexpr int kAcross = 16, kRows = 5;
        int row = (i / kAcross) % kRows, col = i % kAcross;
        if (row % 2) col = kAcross - 1 - col;
        ++i;
        return {face.x - 0.8f + 1.6f * static_cast<float>(col) / (kAcross - 1),
                face.y - 0.34f + 0.06f * static_cast<float>(row)};
    }
};

void BM_VanityStroke(benchmark::State& state) {
    BenchGame game("Vanity", Drawing::Headless);
    make_everything(game);
    auto& script = game.engine().get_behaviour<Vanity_Script>();
    auto& tool = *game.engine().get("Blush_Brush").get<Vanity_Tool>();
    CoverageGrid& cheeks = game.engine().get("Mia_Cheeks").paint->grid;
    Vec3 face = game.engine().get("Mia").position();
    Zigzag path{{face.x, face.y}};
    Vec2 from = path.next();
    for (auto _ : state) {
        Vec2 to = path.next();
        script.paint(tool, from, to);
        from = to;
        if (cheeks.coverage() > 0.95f) {
            state.PauseTiming();
            cheeks.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_VanityStroke)->Unit(benchmark::kMicrosecond);

void painting(benchmark::State& state, Drawing drawing) {
    BenchGame game("Vanity", drawing);
    make_everything(game);
    SceneObject& brush = game.engine().get("Blush_Brush");
    CoverageGrid& cheeks = game.engine().get("Mia_Cheeks").paint->grid;
    Vec3 c = brush.world_matrix().apply({brush.box_collider().center.x, brush.box_collider().center.y, 0});
    Vec3 at = brush.position();
    Vec2 offset{at.x - c.x, at.y - c.y};
    game.engine().input().press({c.x, c.y});
    game.frame();
    Vec3 face = game.engine().get("Mia").position();
    Zigzag path{{face.x, face.y}};
    std::vector<double> ms;
    for (auto _ : state) {
        Vec2 tip = path.next();
        game.engine().input().move({tip.x - offset.x, tip.y - offset.y});
        auto t0 = std::chrono::steady_clock::now();
        game.frame();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (cheeks.coverage() > 0.95f) cheeks.clear();
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        auto at = [&](std::size_t pct) { return ms[std::min(ms.size() - 1, ms.size() * pct / 100)]; };
        state.counters["p50_ms"] = at(50);
        state.counters["p90_ms"] = at(90);
        state.counters["p99_ms"] = at(99);
        state.counters["worst_ms"] = ms.back();
    }
}

void BM_VanityPaintingHeadless(benchmark::State& state) { painting(state, Drawing::Headless); }
BENCHMARK(BM_VanityPaintingHeadless)->Unit(benchmark::kMicrosecond);

void BM_VanityPaintingDrawn(benchmark::State& state) {
    painting(state, Drawing::Drawn);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_VanityPaintingDrawn)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
