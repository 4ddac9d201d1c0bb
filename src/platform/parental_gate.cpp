#include "platform/parental_gate.h"

#include <algorithm>

#include "platform/trace.h"

namespace mk {

namespace {
constexpr const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};
}

void ParentalGate::ask(std::function<void()> then) {
    if (!enabled_) {
        if (then) then();
        return;
    }
    // Factors 3 to 9: too hard for a five-year-old, a glance for a parent.
    Question q;
    q.a = random_.range(3, 10);
    q.b = random_.range(3, 10);
    q.words = std::string(kWords[q.a]) + " times " + kWords[q.b];
    int product = q.a * q.b;
    // Near misses, so that a guess from the sizes of the numbers does not help.
    std::array<int, 4> candidates{product, product + q.a, product - q.b, product + q.b + 1};
    if (candidates[3] == candidates[1]) candidates[3] += 2;
    for (int i = 3; i > 0; --i) std::swap(candidates[i], candidates[random_.range(0, i + 1)]);
    q.answers = candidates;
    q.right = static_cast<int>(std::find(candidates.begin(), candidates.end(), product) - candidates.begin());
    question_ = q;
    then_ = std::move(then);
    open_ = true;
    trace_.event("gate", {{"action", Trace::str("shown")}});
}

void ParentalGate::answer(int index) {
    if (open_) finish(index == question_.right);
}

void ParentalGate::close() {
    if (open_) finish(false);
}

void ParentalGate::cancel() {
    open_ = false;
    then_ = {};
}

void ParentalGate::finish(bool passed) {
    open_ = false;
    auto then = std::move(then_);
    then_ = {};
    trace_.event("gate", {{"action", Trace::str(passed ? "passed" : "failed")}});
    if (passed && then) then();
}

bool ParentalGate::consume_press(Vec2 world) {
    if (!open_) return false;
    if (kClose.contains(world)) {
        close();
        return true;
    }
    for (int i = 0; i < 4; ++i)
        if (answer_box(i).contains(world)) {
            answer(i);
            return true;
        }
    return true;  // the panel and the dimmed screen around it swallow every other press
}

ParentalGate::Box ParentalGate::answer_box(int index) {
    float x = index % 2 == 0 ? -2.1f : 0.15f;
    float y = index < 2 ? -0.45f : -2.2f;
    return {x, x + 1.95f, y, y + 1.45f};
}

}  // namespace mk
