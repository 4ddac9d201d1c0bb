// One frame of "Lipstick_Making" at its heaviest, headless and drawn offscreen at 1080x1920: the
// player stirs while the count rests on the 100 milestone, where every layer of the bowl and the
// bar start their tweens again each frame, the circle turns and the spatula follows the finger.
#include "bench_game.h"
#include "making/lipstick/Lipstick_Making_Script.h"

namespace {

using namespace mk;
using namespace mk::bench;

void stirring(benchmark::State& state, Drawing drawing) {
    BenchGame game("Lipstick_Making", drawing);
    game.play(steps_between(MK_RECIPES "/lipstick_recipe.scenario", "# Glycerine", "until draggable Spoon"));
    game.hold_stirring<Lipstick_Making_Script>(100);
    swing(state, game, -0.36f, 1.45f, -0.5f);
}

void BM_LipstickStirringHeadless(benchmark::State& state) { stirring(state, Drawing::Headless); }
BENCHMARK(BM_LipstickStirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_LipstickStirringDrawn(benchmark::State& state) {
    stirring(state, Drawing::Drawn);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_LipstickStirringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
