// One frame of "EyeShade_Making" at its two heaviest moments, headless and drawn offscreen at
// 1080x1920: the spoon's count held on the 80 milestone (five fades and the bar start again every
// frame, so about ninety tweens run), and the bowl held pouring into the jar (the stream's
// particles over the tilted bowl and the jar). The built-in player's plan brings the scene there.
#include "bench_game.h"
#include "making/conventions.h"
#include "making/eyeshade/EyeShade_Making_Script.h"

namespace {

using namespace mk;
using namespace mk::bench;

const std::string kPlan = MK_SOURCE_CONTENT "/autoplay/EyeShade_Making.scenario";

void stirring(benchmark::State& state, Drawing drawing) {
    BenchGame game("EyeShade_Making", drawing);
    game.play(steps_between(kPlan, "", "until draggable Spoon", "Purple"));
    game.hold_stirring<EyeShade_Making_Script>(80);
    swing(state, game, -0.3f, 1.6f, -0.2f);
}

// Tilts the bowl over the jar and lets its stream run, without the routine that would end it.
void pouring(benchmark::State& state, Drawing drawing) {
    BenchGame game("EyeShade_Making", drawing);
    game.play(steps_between(kPlan, "", "until draggable Bowl", "Purple"));
    Engine& e = game.engine();
    auto& script = e.get_behaviour<EyeShade_Making_Script>();
    tilt_to_pour(e.get("Bowl"), {1.5f, 2.34f}, {0, 0, 66.499f});
    set_material(script, "Bowl_Particle", "EyeShade/EyeShade_Material/Purple_Material");
    play_particles(script, "Bowl_Particle");
    scale(e.get("Color_in_Jar"), {1, 1}, 2.5);
    game.frames(90);  // the stream reaches the jar and the jar half fills
    for (auto _ : state) game.frame();
}

void BM_EyeShadeStirringHeadless(benchmark::State& state) { stirring(state, Drawing::Headless); }
BENCHMARK(BM_EyeShadeStirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_EyeShadeStirringDrawn(benchmark::State& state) {
    stirring(state, Drawing::Drawn);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_EyeShadeStirringDrawn)->Unit(benchmark::kMillisecond);

void BM_EyeShadePouringHeadless(benchmark::State& state) { pouring(state, Drawing::Headless); }
BENCHMARK(BM_EyeShadePouringHeadless)->Unit(benchmark::kMicrosecond);

void BM_EyeShadePouringDrawn(benchmark::State& state) {
    pouring(state, Drawing::Drawn);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_EyeShadePouringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
