#include "platform/parental_gate.h"

#include <algorithm>

#include "platform/trace.h"

namespace mk {

namespace {
constexpr const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};

// The first wrong answer locks for a moment, so a grown-up's slip costs little; a run of them
// (a child tapping away) doubles it up to a minute. Five quiet minutes forgive them.
constexpr double kFirstLockout = 5, kLongestLockout = 60, kForgiven = 300;
}  // namespace

void ParentalGate::ask(std::function<void()> then) {
    if (!enabled_) {
        if (then) then();
        return;
    }
    // Factors 4 to 9: too hard for a five-year-old, a glance for a parent; every product has two
    // digits, never the same digit twice, so tapping one key over and over never answers.
    Question q;
    q.a = random_.range(4, 10);
    q.b = random_.range(4, 10);
    q.words = std::string(kWords[q.a]) + " times " + kWords[q.b];
    q.answer = q.a * q.b;
    question_ = q;
    entry_.clear();
    then_ = std::move(then);
    open_ = true;
    trace_.event("gate", {{"action", Trace::str("shown")}});
}

void ParentalGate::press_key(int key) {
    if (!open_ || locked() || key < 0 || key >= kKeys) return;
    if (key == kClear) {
        entry_.clear();
    } else if (key == kOk) {
        finish(!entry_.empty() && std::stoi(entry_) == question_.answer ? Outcome::Passed : Outcome::Wrong);
    } else if (entry_.size() == 2) {
        finish(Outcome::Wrong);  // every answer has two digits: a third is a guess
    } else {
        entry_ += static_cast<char>('0' + key);
    }
}

void ParentalGate::answer(int number) {
    press_key(kClear);
    for (char c : std::to_string(number)) press_key(c - '0');
    press_key(kOk);
}

void ParentalGate::close() {
    if (open_) finish(Outcome::Closed);  // no guess: it locks nothing
}

void ParentalGate::cancel() {
    open_ = false;
    then_ = {};
}

void ParentalGate::finish(Outcome outcome) {
    open_ = false;
    entry_.clear();
    auto then = std::move(then_);
    then_ = {};
    trace_.event("gate", {{"action", Trace::str(outcome == Outcome::Passed ? "passed" : "failed")}});
    if (outcome == Outcome::Passed) {
        wrong_in_a_row_ = 0;
        if (then) then();
    } else if (outcome == Outcome::Wrong) {
        Ticks now = clock_.now();
        if (now - last_wrong_ > to_ticks(kForgiven)) wrong_in_a_row_ = 0;
        last_wrong_ = now;
        double lockout = std::min(kLongestLockout, kFirstLockout * (1 << std::min(wrong_in_a_row_, 4)));
        ++wrong_in_a_row_;
        locked_until_ = now + to_ticks(lockout);
    }
}

bool ParentalGate::consume_press(Vec2 world) {
    if (!open_) return false;
    if (kClose.contains(world)) {
        close();
        return true;
    }
    for (int key = 0; key < kKeys; ++key)
        if (key_box(key).contains(world)) {
            press_key(key);
            return true;
        }
    return true;  // the panel and the dimmed screen around it swallow every other press
}

ParentalGate::Box ParentalGate::key_box(int key) {
    // 1 2 3 / 4 5 6 / 7 8 9 / C 0 OK, as on a phone's pad.
    int cell = key == kClear ? 9 : key == 0 ? 10 : key == kOk ? 11 : key - 1;
    int row = cell / 3, column = cell % 3;
    float x = -2.175f + static_cast<float>(column) * 1.5f;
    float y = -0.1f - static_cast<float>(row) * 0.97f;
    return {x, x + 1.35f, y - 0.85f, y};
}

}  // namespace mk
