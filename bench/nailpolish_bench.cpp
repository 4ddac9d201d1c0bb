// One frame of "NailPolish_Making" at its busiest moments, headless and drawn offscreen at
// 1080x1920: stirring with the count held on a milestone (five tweens start again every
// frame), the pour into the bottle (the turned bowl and its stream), and the finish (the
// turning "Layer" behind the bottle, three confetti bursts and the sparkles).
#include "bench_game.h"
#include "making/nailpolish/NailPolish_Making_Script.h"

namespace {

using namespace mk;
using namespace mk::bench;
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

enum class Moment { Stirring, Pouring, Finish };

// Runs the scene to the moment; then each iteration is one frame (while stirring, a swing).
void bench(benchmark::State& state, Moment m, Drawing drawing) {
    BenchGame game("NailPolish_Making", drawing);
    game.play(kToTheSpoon);
    if (m == Moment::Stirring) {
        game.hold_stirring<NailPolish_Making_Script>(100);  // every layer fades
        swing(state, game, -0.7f, 1.9f, -0.2f);
        return;
    }
    game.play(kIntoTheBottle);
    if (m == Moment::Finish) game.play(kFinish);
    for (auto _ : state) game.frame();
}

void BM_NailPolishHeadless(benchmark::State& state, Moment m) { bench(state, m, Drawing::Headless); }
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
    bench(state, m, Drawing::Drawn);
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
