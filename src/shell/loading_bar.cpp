/*
 * Plays the loading bar from a fixed table of steps, each starting its moves together and then
 * pausing before the next.
 */
#include "shell/loading_bar.h"

namespace mk {

namespace {
struct BarMove {
    const char* object;
    float x;
    Ease ease;
};
struct BarStep {
    std::vector<BarMove> moves;
    double then_wait;
};
// The last pause of 0.5 s outlasts the 0.3 s moves, so the bar is at rest when the routine ends.
const BarStep kSteps[] = {
    {{}, 1.0},
    {{{"Mask", 1.1f, Ease::Linear}}, 1.5},
    {{{"Dot1", 1.11f, Ease::OutBack}, {"Mask", 2.04f, Ease::Linear}}, 1.5},
    {{{"Dot2", 1.4f, Ease::OutBack}, {"Mask", 2.98f, Ease::Linear}}, 1.5},
    {{{"Dot3", 1.7f, Ease::OutBack}, {"Mask", 4.17f, Ease::Linear}}, 0.5},
};
}  // namespace

Routine loading_bar(Behaviour& self) {
    for (const BarStep& step : kSteps) {
        for (const BarMove& m : step.moves) move_local_x(self.find(m.object), m.x, 0.3).ease(m.ease);
        co_await wait(step.then_wait);
    }
}

}  // namespace mk
