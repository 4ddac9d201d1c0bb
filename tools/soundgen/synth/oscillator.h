#pragma once

#include "synth/signal.h"

namespace soundgen {

enum class Wave {
    kSine,
    kTriangle,
    kSoftSquare,  // a rounded square (tanh of a sine): hollow and toy-like, never buzzy
    kSaw,         // band-limited (polyBLEP), for brassy tones under a low-pass
};

// Phase-accumulating oscillator. The frequency may change on every sample (glides,
// vibrato) without clicks because only the phase increment changes.
class Oscillator {
  public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    double next(double hz);

  private:
    Wave wave_;
    double phase_;  // in cycles, [0, 1)
};

// Pitch at time `t` of a glide from `from_hz` to `to_hz` that takes `seconds`; the glide
// is exponential so it moves evenly in pitch, then holds `to_hz`.
double glide(double from_hz, double to_hz, double t, double seconds);

// Adds a fixed-pitch sine with an exponential decay (`decay` in nepers per second) to `out`
// from `start` for `length` samples. A rotating phasor makes this cheap enough for
// instruments built from many partials. Partials above 18 kHz are skipped.
void add_partial(Signal& out, std::size_t start, std::size_t length, double hz, double amp, double decay,
                 double phase = 0.0);

}  // namespace soundgen
