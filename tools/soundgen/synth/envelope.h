#pragma once

namespace soundgen {

// Attack-decay-sustain-release, in seconds (sustain is a level, 0..1).
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    // Level at time `t` of a note held for `held` seconds; the release starts at `held`
    // from whatever level the note had reached and ends at exactly zero.
    double at(double t, double held) const;
    double length(double held) const { return held + release; }
};

// A struck sound: a short smooth rise to 1 over `attack`, then an exponential fall that is
// 60 dB down after `ring` seconds.
double strike(double t, double attack, double ring);

// A smooth swell that rises over the first `rise` fraction of `length` and falls back to
// zero at `length` (sin-shaped both ways): whooshes, swishes, sprays.
double swell(double t, double length, double rise);

}  // namespace soundgen
