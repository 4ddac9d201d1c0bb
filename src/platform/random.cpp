/*
 * Turns a 64-bit counter into well-mixed numbers, which both range methods scale to their bounds.
 */
#include "platform/random.h"

namespace mk {

std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::range(float lo, float hi) {
    // 24 random bits over 2^24 - 1 steps: both ends can come up.
    double u = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(lo + (hi - lo) * u);
}

int Random::range(int lo, int hi) {
    // An empty range draws nothing, so the sequence doesn't move on.
    if (hi <= lo) return lo;
    // Widened first, because hi - lo can overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(next() % span));
}

}  // namespace mk
