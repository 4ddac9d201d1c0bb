// One engine frame of a busy scene: 500 objects, 200 running tweens, 20 suspended routines.
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

using namespace mk;

class Sleeper : public Behaviour {
  public:
    void start() override { start_routine("nap", nap()); }
    Routine nap() {
        // At 60 steps a second one wait spans 60,000 steps, and the loop then waits again, so the
        // routine never finishes however long the benchmark runs.
        for (;;) co_await wait(1000.0);
    }
    void update() override { ++ticks; }
    int ticks = 0;
};

void BM_Frame(benchmark::State& state) {
    SettingsStore store = SettingsStore::in_memory();
    BehaviourRegistry registry;
    Engine engine(EngineOptions{}, registry, store);
    std::vector<SceneObject*> objs;
    for (int i = 0; i < 500; ++i) {
        // Multiples of 5 are roots and the four objects after each are its children: 5 has no
        // parent, while 6 to 9 get objs[5]. That makes 100 groups of five, two levels deep.
        SceneObject* parent =
            (i % 5 != 0 && !objs.empty()) ? objs[static_cast<std::size_t>(i / 5 * 5)] : nullptr;
        SceneObject& o = engine.spawn("obj" + std::to_string(i), parent);
        o.sprite = SpriteRenderer{};
        o.set_local_position({static_cast<float>(i % 7) * 0.1f, static_cast<float>(i % 11) * 0.1f, 0});
        objs.push_back(&o);
    }
    for (int i = 0; i < 20; ++i) objs[static_cast<std::size_t>(i * 3)]->add(std::make_unique<Sleeper>());
    for (int i = 0; i < 200; ++i) {
        // Only even objects get a tween, up to index 398, and the four kinds take turns, 50 of
        // each.
        SceneObject& o = *objs[static_cast<std::size_t>(i * 2)];
        switch (i % 4) {
            case 0:
                move(o, {1.0f, 2.0f}, 1.5).ease(Ease::OutBack).loops(-1, Loop::Yoyo);
                break;
            case 1:
                rotate(o, {0, 0, 180}, 2.0).ease(Ease::Linear).loops(-1, Loop::Restart);
                break;
            case 2:
                scale(o, {1.2f, 1.2f}, 0.7).loops(-1, Loop::Yoyo);
                break;
            case 3:
                fade(o, 0.2f, 1.1).loops(-1, Loop::Yoyo);
                break;
        }
    }
    const Ticks step = kTicksPerSecond / 60;
    // One step runs untimed, so what happens only on the first step stays out of the measurement.
    engine.step(step);
    for (auto _ : state) engine.step(step);
    // Read after the timed loop, so a tween or routine that ended during the run shows up as a
    // lower count.
    state.counters["tweens"] = static_cast<double>(engine.tweens().size());
    state.counters["routines"] = static_cast<double>(engine.routines().running());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
