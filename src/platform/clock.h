#pragma once
// Game time in integer ticks, so that sums of fixed steps compare exactly: a routine that
// starts a tween of d seconds and waits d seconds finds it finished, after any length of play.
#include <cmath>
#include <cstdint>

namespace mk {

using Ticks = std::int64_t;

// Divisible by every common frame rate (24, 25, 30, 48, 50, 60, 90, 120, 144, 240) and by 1000.
inline constexpr Ticks kTicksPerSecond = 3'600'000;

inline Ticks to_ticks(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }
inline double to_seconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

// The game time of the running frame. The engine advances it once, at the start of each frame;
// the routines, the tweens and the trace read it, so they can never disagree about the time.
class Clock {
  public:
    Ticks now() const { return now_; }
    double seconds() const { return to_seconds(now_); }
    void advance(Ticks dt) { now_ += dt; }

  private:
    Ticks now_ = 0;
};

}  // namespace mk
