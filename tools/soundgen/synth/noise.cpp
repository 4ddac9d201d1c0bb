#include "synth/noise.h"

#include <cmath>

namespace soundgen {

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 4; ++i) next();  // spread nearby seeds apart
}

std::uint64_t Noise::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Noise::white() { return static_cast<double>(next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

double Noise::uniform(double lo, double hi) { return lo + (hi - lo) * (0.5 + 0.5 * white()); }

double Noise::gap(double mean) { return -mean * std::log(1.0 - uniform(0.0, 0.999999)); }

Signal white_noise(std::size_t samples, std::uint64_t seed) {
    Noise n(seed);
    Signal s(samples);
    for (double& x : s) x = n.white();
    return s;
}

}  // namespace soundgen
