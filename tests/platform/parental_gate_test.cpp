// The parental gate: a grown-up's question answered on a number pad, which random taps do not get
// through.
#include "platform/parental_gate.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/input.h"
#include "platform/trace.h"

namespace mk {
namespace {

class Gate : public testing::Test {
  protected:
    Clock clock;
    Trace trace{clock};
    ParentalGate gate{3, trace, clock};
    int passes = 0;

    void ask() {
        gate.ask([this] { ++passes; });
    }
    void tap_key(int key) { gate.consume_press(ParentalGate::key_box(key).centre()); }
    void wait(double seconds) { clock.advance(to_ticks(seconds)); }
};

TEST_F(Gate, AsksAGrownUpsQuestionWithATwoDigitAnswerTypedOnThePad) {
    for (int i = 0; i < 200; ++i) {
        ask();
        const auto& q = gate.question();
        EXPECT_GE(q.a, 4);
        EXPECT_LE(q.b, 9);
        EXPECT_NE(q.words.find(" times "), std::string::npos);
        EXPECT_EQ(q.answer, q.a * q.b);
        std::string digits = std::to_string(q.answer);
        ASSERT_EQ(digits.size(), 2u);
        EXPECT_NE(digits[0], digits[1]) << "tapping one key again and again never answers";
        // By taps on the keys' boxes, with a slip corrected on the way.
        tap_key(digits[0] - '0');
        tap_key(ParentalGate::kClear);
        tap_key(digits[0] - '0');
        tap_key(digits[1] - '0');
        EXPECT_EQ(gate.entry(), digits);
        tap_key(ParentalGate::kOk);
        EXPECT_FALSE(gate.open());
        EXPECT_EQ(passes, i + 1);
    }
}

// A wrong answer, a third digit or OK on nothing closes the gate and locks it: the next one opens
// with its keys dead until the lockout is over, longer with each wrong answer in a row. The close
// button is no guess and locks nothing.
TEST_F(Gate, AWrongAnswerLocksTheNextGateForLongerEachTime) {
    struct Step {
        const char* what;
        void (*wrong)(ParentalGate&);
        double lockout;
    };
    const Step steps[] = {
        {"a wrong answer", [](ParentalGate& g) { g.answer(g.question().answer + 1); }, 5},
        {"a third digit",
         [](ParentalGate& g) {
             for (int k : {1, 2, 3}) g.press_key(k);
         },
         10},
        {"OK on nothing", [](ParentalGate& g) { g.press_key(ParentalGate::kOk); }, 20},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ask();
        s.wrong(gate);
        EXPECT_FALSE(gate.open());
        ask();
        EXPECT_TRUE(gate.locked());
        EXPECT_DOUBLE_EQ(gate.lockout_left(), s.lockout);
        wait(s.lockout - 0.1);
        gate.answer(gate.question().answer);
        EXPECT_TRUE(gate.open()) << "the keys take nothing while it is locked";
        EXPECT_EQ(passes, 0);
        gate.close();
        EXPECT_TRUE(gate.locked()) << "closing it changes nothing";
        wait(0.1);
        EXPECT_FALSE(gate.locked());
    }
    ask();
    gate.close();
    ask();
    EXPECT_FALSE(gate.locked()) << "the close button locks nothing";
    gate.answer(gate.question().answer);
    EXPECT_EQ(passes, 1);
    ask();
    gate.answer(0);
    EXPECT_DOUBLE_EQ(gate.lockout_left(), 5) << "a pass starts the count again";
}

// A child tapping away: half the taps aimed at a key, half anywhere on the screen, the gate asked
// again as soon as it closes (a child tapping the link again). Tries are counted from the gate's
// opening to its closing.
TEST_F(Gate, RandomTapsPassWellUnderOneTryInAHundredAndRarelyInAMinute) {
    Random rng(7);
    auto random_tap = [&] {
        if (rng.range(0, 2)) {
            tap_key(rng.range(0, ParentalGate::kKeys));
        } else {
            gate.consume_press({rng.range(-Camera::kHalfWidth, Camera::kHalfWidth),
                                rng.range(-Camera::kHalfHeight, Camera::kHalfHeight)});
        }
    };
    // Per try, with every lockout waited out.
    int tries = 0;
    for (; tries < 20000; ++tries) {
        wait(60);
        ask();
        while (gate.open()) random_tap();
    }
    EXPECT_LT(passes, tries / 100) << passes << " of " << tries << " tries passed";
    std::cout << "random taps passed " << passes << " of " << tries << " tries\n";

    // Per minute, at four taps a second, lockouts included: 1000 minutes.
    passes = 0;
    const int minutes = 1000;
    for (int tap = 0; tap < minutes * 60 * 4; ++tap) {
        if (!gate.open()) ask();
        random_tap();
        wait(0.25);
    }
    EXPECT_LE(passes, minutes / 100) << passes << " passes in " << minutes << " minutes";
    std::cout << "random taps passed " << passes << " times in " << minutes << " minutes\n";
}

// The attack that opened the old gate: the same spot tapped twenty times.
TEST_F(Gate, TappingOneSpotNeverPasses) {
    for (int key = 0; key < ParentalGate::kKeys; ++key) {
        SCOPED_TRACE(key);
        for (int i = 0; i < 20; ++i) {
            if (!gate.open()) ask();
            tap_key(key);
            wait(1);
        }
    }
    EXPECT_EQ(passes, 0);
}

}  // namespace
}  // namespace mk
