// The seeded generator: float ranges are closed, int ranges half-open, and a seed repeats.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "fixtures/fixture.h"

namespace mk {
namespace {

// Checks the ranges and repeatability of the generator by drawing many values from fixed seeds.
// Because the seeds are fixed, the counts come out the same on every run and cannot fail by
// chance. The game takes a seed as well, and two games with equal seeds must draw alike.
TEST(Random, FloatRangeIsClosedAtBothEnds) {
    // The 24-bit steps come up about once in 2^24 draws each; 2^26 draws with this seed hit both ends.
    Random r(2024);
    int lows = 0, highs = 0;
    for (long i = 0; i < (1L << 26); ++i) {
        float v = r.range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
        lows += v == -2.5f;
        highs += v == 4.0f;
    }
    EXPECT_GT(lows, 0);
    EXPECT_GT(highs, 0);
    EXPECT_EQ(r.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, IntRangeIsHalfOpen) {
    struct Case {
        int lo, hi;
    };
    for (const Case c : {Case{0, 3}, Case{-2, 2}, Case{7, 8}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.lo << ", " << c.hi << ")");
        Random r(9);
        std::map<int, int> seen;
        // Scaled by the width, so that each value is expected 10000 times whatever the range, and
        // one margin of 500 fits all: [0, 3) takes 30000 draws.
        const int draws = 10000 * (c.hi - c.lo);
        for (int i = 0; i < draws; ++i) ++seen[r.range(c.lo, c.hi)];
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo)) << "every value comes up, hi never";
        EXPECT_EQ(seen.begin()->first, c.lo);
        EXPECT_EQ(seen.rbegin()->first, c.hi - 1);
        for (auto [value, n] : seen) EXPECT_NEAR(n, 10000, 500) << value;
    }
    Random r(3);
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives lo";
    EXPECT_EQ(r.range(5, 4), 5);
    // The width of this range does not fit in an int, so plain int subtraction would overflow.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(r.range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, ASeedRepeatsItsSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        float fa = a.range(0.0f, 1.0f);
        EXPECT_EQ(fa, b.range(0.0f, 1.0f));
        int ia = a.range(0, 1000);
        EXPECT_EQ(ia, b.range(0, 1000));
        // Once a difference is found, c is no longer drawn from.
        differs = differs || fa != c.range(0.0f, 1.0f) || ia != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);

    a.seed(42);
    Random fresh(42);
    EXPECT_EQ(a.next(), fresh.next()) << "seed() starts the sequence over";

    test::TestGame g1({}, 7), g2({}, 7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(g1->random().range(0, 100), g2->random().range(0, 100));
}

}  // namespace
}  // namespace mk
