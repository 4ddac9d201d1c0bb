#pragma once

#include <cstdint>

#include "synth/signal.h"

namespace soundgen {

// Deterministic noise (xorshift64*). Every recipe seeds its own generator, so the
// generated files are identical on every build and machine.
class Noise {
  public:
    explicit Noise(std::uint64_t seed);
    double white();                        // uniform in [-1, 1)
    double uniform(double lo, double hi);  // uniform in [lo, hi)
    // Exponentially distributed gap with the given mean: natural, irregular event timing
    // for bubbles, grains and drips.
    double gap(double mean);

  private:
    std::uint64_t next();
    std::uint64_t state_;
};

Signal white_noise(std::size_t samples, std::uint64_t seed);

}  // namespace soundgen
