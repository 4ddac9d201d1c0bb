/*
 * Scrambles a seed into the starting state and maps each 64-bit step of that state to a
 * floating-point draw. White, uniform and gap draws consume one step each, so the order of calls
 * decides the results.
 */
#include "synth/noise.h"

#include <cmath>

namespace soundgen {

namespace {

// splitmix64: turns neighbouring seeds (1, 2, 3...) into unrelated starting states.
std::uint64_t mix_seed(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return z != 0 ? z : 0x2545F4914F6CDD1Dull;  // xorshift must not start at zero
}

}  // namespace

Noise::Noise(std::uint64_t seed) : state_(mix_seed(seed)) {}

std::uint64_t Noise::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

// Keeping the top 53 bits lets a double hold the value exactly: 0 maps to -1 and the largest value
// stays just below 1.
double Noise::white() { return static_cast<double>(next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

double Noise::uniform(double lo, double hi) { return lo + (hi - lo) * (0.5 + 0.5 * white()); }

// The draw stays below 1, so the logarithm never sees zero and a gap is at most about 13.8 times
// the mean.
double Noise::gap(double mean) { return -mean * std::log(1.0 - uniform(0.0, 0.999999)); }

Signal white_noise(std::size_t samples, std::uint64_t seed) {
    Noise n(seed);
    Signal s(samples);
    for (double& x : s) x = n.white();
    return s;
}

}  // namespace soundgen
