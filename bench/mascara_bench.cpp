// One frame of "Mascara_Making" at its heaviest moment, headless and drawn offscreen at
// 1080x1920. Played through the recipe to the spoon, the count is held on the 80 milestone:
// the melt, the water, the charcoal and the mixture all show at once, the ring turns, the
// spoon swings and the milestone's five tweens start again every frame.
#include "bench_game.h"
#include "making/mascara/Mascara_Making_Script.h"

namespace {

using namespace mk;
using namespace mk::bench;

void stirring(benchmark::State& state, Drawing drawing) {
    BenchGame game("Mascara_Making", drawing);
    game.play(
        steps_between(MK_SOURCE_CONTENT "/autoplay/Mascara_Making.scenario", "", "until draggable Spoon"));
    game.hold_stirring<Mascara_Making_Script>(80);
    game.frames(30);  // the fades reach the milestone's mix
    swing(state, game, -0.3f, 1.7f, -0.5f);
}

void BM_MascaraStirringHeadless(benchmark::State& state) { stirring(state, Drawing::Headless); }
BENCHMARK(BM_MascaraStirringHeadless)->Unit(benchmark::kMicrosecond);

void BM_MascaraStirringDrawn(benchmark::State& state) {
    stirring(state, Drawing::Drawn);
    state.SetLabel("1080x1920 software");
}
BENCHMARK(BM_MascaraStirringDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
