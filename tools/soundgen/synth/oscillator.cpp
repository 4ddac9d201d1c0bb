/*
 * Produces tones in two ways: an oscillator that reads its waveform at the current phase and then
 * advances it, and a phasor loop that mixes a decaying sine straight into a buffer. The oscillator
 * counts phase in cycles, so one sample moves it by hz / kSampleRate.
 */
#include "synth/oscillator.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Smooths the saw's jump so it does not alias into harsh whistles.
double poly_blep(double t, double dt) {
    // The correction runs from -1 to 0 just after the wrap and from 0 to 1 just before it, so the
    // corrected saw passes through 0 at the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::next(double hz) {
    const double dt = hz / kSampleRate;
    double y = 0.0;
    switch (wave_) {
        case Wave::kSine:
            y = std::sin(2.0 * kPi * phase_);
            break;
        case Wave::kTriangle:
            y = 1.0 - 4.0 * std::abs(phase_ - 0.5);
            break;
        case Wave::kSoftSquare:
            y = std::tanh(3.0 * std::sin(2.0 * kPi * phase_)) / std::tanh(3.0);
            break;
        case Wave::kSaw:
            y = 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
            break;
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return y;
}

double glide(double from_hz, double to_hz, double t, double seconds) {
    if (seconds <= 0.0 || t >= seconds) return to_hz;
    if (t <= 0.0) return from_hz;
    // Equal times multiply the pitch by equal ratios: 220 to 880 Hz passes 440 Hz halfway.
    return from_hz * std::pow(to_hz / from_hz, t / seconds);
}

void add_partial(Signal& out, std::size_t start, std::size_t length, double hz, double amp, double decay,
                 double phase) {
    if (hz <= 0.0 || hz > 18000.0 || start >= out.size()) return;
    const std::size_t end = std::min(out.size(), start + length);
    const double w = 2.0 * kPi * hz / kSampleRate;
    // Decay and rotation merge into one complex factor, so the loop needs no sine or exponential
    // per sample.
    const double k = std::exp(-decay / kSampleRate);
    const double c = std::cos(w) * k;
    const double s = std::sin(w) * k;
    double re = std::cos(phase) * amp;
    double im = std::sin(phase) * amp;
    for (std::size_t i = start; i < end; ++i) {
        out[i] += im;
        // The new real part waits in r because the next line still needs the old one.
        const double r = re * c - im * s;
        im = re * s + im * c;
        re = r;
    }
}

}  // namespace soundgen
