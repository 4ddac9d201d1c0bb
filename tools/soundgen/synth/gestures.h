#pragma once

#include <cstdint>

#include "synth/oscillator.h"
#include "synth/signal.h"

namespace soundgen {

// Small building blocks that many effects share. Each returns a sound starting at sample 0.

// A pitched blip: `wave` gliding from `from_hz` to `to_hz` over `glide_seconds`, with a
// strike envelope (`attack`, then 60 dB down after `ring`), `length` seconds long.
Signal blip(Wave wave, double from_hz, double to_hz, double glide_seconds, double attack, double ring,
            double length);

// A water bubble: a sine that rises in pitch by `rise` (0.6 = 60%) as it dies away in
// `ring` seconds.
Signal bubble(double hz, double ring, double rise = 0.6);

// A tiny resonant tick: a very short noise burst ringing through two band-passes at `hz`
// (one alone lets a sharp edge through). Its peak is 1.
Signal tick(std::uint64_t seed, double hz, double q, double ring);

// Band-passed noise whose centre glides from `from_hz` to `to_hz` over `length`, shaped by
// a swell that peaks at `rise` (a fraction of the length).
Signal whoosh(std::uint64_t seed, double length, double from_hz, double to_hz, double q, double rise);

// Slowly wandering level in roughly [1 - depth, 1 + depth]: low-passed noise, for streams
// and textures that should never sound static.
Signal wander(std::uint64_t seed, std::size_t samples, double rate_hz, double depth);

}  // namespace soundgen
