// The routine scheduler with n routines (10, 1,000, 10,000):
//   BM_WakeTogether  one frame in which all n wake and wait again
//   BM_StartStop     starting n routines, each up to its first wait, and ending them all
//   BM_StopByOwner   n behaviours going one by one, each ending its own routine
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/routine.h"

namespace {

using namespace mk;

Routine napper(double seconds) {
    for (;;) co_await wait(seconds);
}

// Owners are only compared, never called.
Behaviour* owner(int i) { return reinterpret_cast<Behaviour*>(static_cast<std::uintptr_t>(i + 1) * 64); }

void BM_WakeTogether(benchmark::State& state) {
    Clock clock;
    Scheduler s(clock);
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) s.start(owner(i), napper(1.0 / 60));
    for (auto _ : state) {
        clock.advance(kTicksPerSecond / 60);
        s.resume_due();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_WakeTogether)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_StartStop(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    Clock clock;
    for (auto _ : state) {
        Scheduler s(clock);
        for (int i = 0; i < n; ++i) s.start(owner(i % 16), napper(1.0));
        s.stop_all();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_StartStop)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_StopByOwner(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    Clock clock;
    for (auto _ : state) {
        Scheduler s(clock);
        for (int i = 0; i < n; ++i) s.start(owner(i), napper(1.0));
        for (int i = 0; i < n; ++i) s.stop_owned_by(owner(i));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_StopByOwner)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
