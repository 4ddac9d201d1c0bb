#pragma once
// The one seeded random generator of the game (--seed). splitmix64: small, fast, and the same
// sequence on every platform, so a seeded run is repeatable.
#include <cstdint>

namespace mk {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}
    void seed(std::uint64_t s) { state_ = s; }

    std::uint64_t next();
    // A float in the closed range [lo, hi].
    float range(float lo, float hi);
    // An integer in the half-open range [lo, hi); returns lo when the range is empty.
    int range(int lo, int hi);

  private:
    std::uint64_t state_;
};

}  // namespace mk
