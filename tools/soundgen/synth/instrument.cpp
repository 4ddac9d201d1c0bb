/*
 * Renders single notes for a set of instruments. Struck and plucked sounds are sums of decaying
 * partials shaped by a short onset and a damped release; the bass and the pad put partials under
 * an envelope, and the horn filters two saws. The entry point picks the recipe, and the buffer it
 * returns covers the held time plus the release.
 */
#include "synth/instrument.h"

#include <array>
#include <cmath>
#include <span>

#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/oscillator.h"

namespace soundgen {
namespace {

// One mode of a struck body. Tables start with the fundamental, because struck() leaves the first
// entry out of its velocity brightening.
struct Partial {
    double ratio;  // to the fundamental
    double amp;
    double decay;  // multiplies the note's base decay rate
};

// Bar and bell modes: the inharmonic ratios are what make them sound struck rather than
// played on an organ.
constexpr std::array<Partial, 5> kBellPartials = {
    {{1.0, 1.0, 1.0}, {2.0, 0.42, 1.7}, {3.0, 0.16, 2.5}, {4.2, 0.09, 3.6}, {5.4, 0.04, 5.0}}};
constexpr std::array<Partial, 4> kGlockPartials = {
    {{1.0, 1.0, 1.0}, {2.76, 0.28, 2.2}, {5.40, 0.09, 4.0}, {8.93, 0.03, 6.0}}};
constexpr std::array<Partial, 3> kMarimbaPartials = {{{1.0, 1.0, 1.0}, {3.93, 0.25, 2.6}, {9.2, 0.05, 5.0}}};

// Keeps very high partials quiet so nothing sounds shrill.
double soft_top(double hz) { return 1.0 / (1.0 + (hz / 6000.0) * (hz / 6000.0)); }

// Applies a short smooth onset and, after `held`, a cos^2 damping over `release`.
void shape_struck(Signal& s, double held, double release, double attack) {
    const std::size_t a = samples_for(attack);
    const std::size_t h = samples_for(held);
    const std::size_t r = samples_for(release);
    for (std::size_t i = 0; i < s.size(); ++i) {
        double g = 1.0;
        // Not reached when the attack is zero samples long, so a is never a zero divisor.
        if (i < a) g = std::sin(0.5 * kPi * static_cast<double>(i) / static_cast<double>(a));
        if (i >= h) {
            const double k = r > 0 ? static_cast<double>(i - h) / static_cast<double>(r) : 1.0;
            // The k >= 1 case keeps samples past the release silent, where cos^2 would rise again.
            // If the hold ends within the attack, both gains multiply.
            g *= k >= 1.0 ? 0.0 : std::pow(std::cos(0.5 * kPi * k), 2.0);
        }
        s[i] *= g;
    }
}

// Adds the partials at full length first, then shapes the sum once, so onset and damping are
// common to them all. hz and ring must be positive, as both end up in divisions.
Signal struck(std::span<const Partial> partials, double hz, double held, double release, double ring,
              double velocity, double attack) {
    Signal s(samples_for(held + release), 0.0);
    // Higher notes die away sooner, as on a real bar or string.
    const double base_decay = 6.9 / (ring * std::pow(440.0 / hz, 0.3));
    // Velocity 0.8 gives 1.0 and keeps the table's balance. Velocity 0.4 gives 0.8, so the third
    // partial drops to 0.64 of its amplitude: soft notes are duller as well as quieter.
    const double bright = 0.6 + 0.5 * velocity;
    for (std::size_t i = 0; i < partials.size(); ++i) {
        const Partial& p = partials[i];
        const double f = hz * p.ratio;
        const double amp = p.amp * (i == 0 ? 1.0 : std::pow(bright, static_cast<double>(i))) * soft_top(f);
        add_partial(s, 0, s.size(), f, amp * velocity, base_decay * p.decay);
    }
    shape_struck(s, held, release, attack);
    return s;
}

Signal pluck(double hz, double held, double velocity) {
    // Must match release_of for kPluck, which states the same 0.2 separately. The envelopes of
    // bass, pad and horn are tied to it in the same way through their last value.
    constexpr double kRelease = 0.2;
    Signal s(samples_for(held + kRelease), 0.0);
    // Plucked near a fifth of the string: the partials it damps give the soft, hollow tone.
    for (int n = 1; n <= 12; ++n) {
        const double f = hz * n;
        // The sine is the pluck position: n = 2 gets 0.98 of its share while n = 9 gets only 0.06.
        // abs() drops the sign, leaving the strength alone.
        const double amp = std::abs(std::sin(kPi * n * 0.22)) / std::pow(n, 1.4) * soft_top(f);
        // At 440 Hz the fundamental decays at 4.3 and the twelfth partial at about 38, so the tone
        // starts bright and quickly turns mellow.
        const double decay = 2.5 + 1.8 * std::pow(n, 1.2) * (0.7 + 0.3 * hz / 440.0);
        // Velocity counts twice for overtones: at 0.5 the fundamental is halved, but the others
        // fall to 0.375.
        add_partial(s, 0, s.size(), f, amp * velocity * (n == 1 ? 1.0 : 0.5 + 0.5 * velocity), decay);
    }
    shape_struck(s, held, kRelease, 0.002);
    return s;
}

Signal bass(double hz, double held, double velocity) {
    const Adsr env{0.008, 0.35, 0.55, 0.09};
    Signal s(samples_for(env.length(held)), 0.0);
    // Higher harmonics get larger decay values, so the note settles towards its fundamental while
    // the envelope still holds it.
    add_partial(s, 0, s.size(), hz, 1.0, 1.0);
    add_partial(s, 0, s.size(), 2 * hz, 0.35, 3.0);
    add_partial(s, 0, s.size(), 3 * hz, 0.12, 5.0);
    add_partial(s, 0, s.size(), 4 * hz, 0.05, 7.0);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= env.at(seconds_of(i), held) * velocity;
    return s;
}

Signal pad(double hz, double held, double velocity) {
    const Adsr env{0.09, 0.5, 0.75, 0.45};
    Signal s(samples_for(env.length(held)), 0.0);
    // Three slightly detuned voices give a gentle chorus shimmer.
    constexpr std::array<double, 3> kDetune = {1.0, 1.0024, 0.9977};
    for (std::size_t v = 0; v < kDetune.size(); ++v) {
        for (int n = 1; n <= 6; ++n) {
            // At 440 Hz the voices sit at about 440, 441.1 and 439, which makes them beat slowly,
            // once or twice a second. The division by 3 below shares the level between them.
            const double f = hz * kDetune[v] * n;
            add_partial(s, 0, s.size(), f, soft_top(f) / std::pow(n, 1.7) / 3.0, 0.3,
                        1.3 * static_cast<double>(v));
        }
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] *= env.at(seconds_of(i), held) * velocity;
    return s;
}

Signal horn(double hz, double held, double velocity) {
    const Adsr env{0.03, 0.25, 0.7, 0.18};
    Signal s(samples_for(env.length(held)), 0.0);
    Oscillator a(Wave::kSaw), b(Wave::kSaw, 0.3);
    Svf lp(800.0, 0.8);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds_of(i);
        const double e = env.at(t, held);
        // The filter opens with the attack, which is what makes it sound blown.
        lp.set(500.0 + 2200.0 * e * velocity, 0.8);
        // Vibrato of 0.3% at 5.5 Hz that fades in over the first 0.2 s, so the pitch starts
        // steady.
        const double vib = 1.0 + 0.003 * std::sin(2.0 * kPi * 5.5 * t) * std::min(t / 0.2, 1.0);
        const double x = 0.5 * (a.next(hz * vib) + b.next(hz * vib * 1.003));
        s[i] = lp.process(x).low * e * velocity;
    }
    return s;
}

}  // namespace

// The time a note sounds beyond its held length. The struck instruments take their release from
// here, while the others carry their own copy, so change both together.
double release_of(Instrument instrument) {
    switch (instrument) {
        case Instrument::kBell:
            return 0.7;
        case Instrument::kGlock:
            return 0.6;
        case Instrument::kMarimba:
            return 0.15;
        case Instrument::kPluck:
            return 0.2;
        case Instrument::kBass:
            return 0.09;
        case Instrument::kPad:
            return 0.45;
        case Instrument::kHorn:
            return 0.18;
    }
    return 0.0;
}

// A value outside the enum yields an empty signal, and release_of gives 0 for it. A new instrument
// needs a case in both switches.
Signal render_note(Instrument instrument, double hz, double held, double velocity) {
    switch (instrument) {
        case Instrument::kBell:
            return struck(kBellPartials, hz, held, release_of(instrument), 1.6, velocity, 0.0015);
        case Instrument::kGlock:
            return struck(kGlockPartials, hz, held, release_of(instrument), 1.1, velocity, 0.001);
        case Instrument::kMarimba:
            return struck(kMarimbaPartials, hz, held, release_of(instrument), 0.45, velocity, 0.0015);
        case Instrument::kPluck:
            return pluck(hz, held, velocity);
        case Instrument::kBass:
            return bass(hz, held, velocity);
        case Instrument::kPad:
            return pad(hz, held, velocity);
        case Instrument::kHorn:
            return horn(hz, held, velocity);
    }
    return {};
}

}  // namespace soundgen
