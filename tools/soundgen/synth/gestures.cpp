#include "synth/gestures.h"

#include <cmath>

#include "synth/envelope.h"
#include "synth/filter.h"
#include "synth/noise.h"

namespace soundgen {

Signal blip(Wave wave, double from_hz, double to_hz, double glide_seconds, double attack, double ring,
            double length) {
    Signal s(samples_for(length));
    Oscillator osc(wave);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds_of(i);
        s[i] = osc.next(glide(from_hz, to_hz, t, glide_seconds)) * strike(t, attack, ring);
    }
    return s;
}

Signal bubble(double hz, double ring, double rise) {
    Signal s(samples_for(ring));
    Oscillator osc(Wave::kSine);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds_of(i);
        const double k = t / ring;
        s[i] = osc.next(hz * (1.0 + rise * k * k)) * strike(t, 0.0015, ring);
    }
    return s;
}

Signal tick(std::uint64_t seed, double hz, double q, double ring) {
    Noise noise(seed);
    Svf first(hz, q), second(hz, q);
    Signal s(samples_for(ring + 0.004));
    const std::size_t burst = samples_for(0.0015);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double x = i < burst ? noise.white() : 0.0;
        s[i] = second.process(first.process(x).band).band * strike(seconds_of(i), 0.0005, ring);
    }
    normalize(s, 0.0);
    return s;
}

Signal whoosh(std::uint64_t seed, double length, double from_hz, double to_hz, double q, double rise) {
    Noise noise(seed);
    Svf f(from_hz, q);
    Signal s(samples_for(length));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds_of(i);
        f.set(glide(from_hz, to_hz, t, length), q);
        s[i] = f.process(noise.white()).band * swell(t, length, rise);
    }
    return s;
}

Signal wander(std::uint64_t seed, std::size_t samples, double rate_hz, double depth) {
    Noise noise(seed);
    Svf f(rate_hz, 0.6);
    Signal s(samples);
    // Let the filter settle first so the start is not quieter than the rest.
    for (int i = 0; i < kSampleRate; ++i) f.process(noise.white());
    // Low-passed white noise is small (its RMS shrinks with the square root of the band);
    // scale it to an RMS of about 0.5 and soft-limit it before applying the depth.
    const double norm = 0.6 * std::sqrt(kSampleRate / rate_hz);
    for (double& x : s) x = 1.0 + depth * std::tanh(f.process(noise.white()).low * norm);
    return s;
}

}  // namespace soundgen
