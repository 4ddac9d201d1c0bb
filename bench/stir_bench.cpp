// One frame of "Blushon_Making" while the player stirs, headless and drawn offscreen at
// 1080x1920. The recipe is played up to the spoon first; the count is then held on a
// milestone, the heaviest moment (its tweens start again every frame).
#include "bench_game.h"
#include "making/blushon/Blushon_Making_Script.h"

namespace {

using namespace mk;
using namespace mk::bench;

void stirring(benchmark::State& state, Drawing drawing) {
    BenchGame game("Blushon_Making", drawing);
    game.play(
        steps_between(MK_RECIPES "/blushon_recipe.scenario", "# Wax and glycerine", "until draggable Spoon"));
    game.hold_stirring<Blushon_Making_Script>(40);
    swing(state, game, -0.2f, 1.9f, -0.2f);
}

void BM_StirringHeadless(benchmark::State& state) { stirring(state, Drawing::Headless); }
BENCHMARK(BM_StirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_StirringDrawn(benchmark::State& state) {
    stirring(state, Drawing::Drawn);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_StirringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
