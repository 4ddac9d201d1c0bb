/*
 * Supplies the sample-buffer arithmetic: time conversion, mixing, level measurement and in-place
 * shaping. Durations in seconds go through one rounding function, so mixing positions, fades and
 * lengths agree on the same sample grid. Mixing adds to what the destination already holds and
 * does not limit the sum.
 */
#include "synth/signal.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

std::size_t samples_for(double seconds) {
    if (seconds <= 0.0) return 0;
    // Rounding to the nearest sample keeps a product that lands just under a whole number from
    // losing one.
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double seconds_of(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

Signal silence(double seconds) { return Signal(samples_for(seconds), 0.0); }

void mix_into(Signal& dst, const Signal& src, double at_seconds, double gain) {
    if (at_seconds < 0.0) return;
    mix_at(dst, src, samples_for(at_seconds), gain);
}

void mix_at(Signal& dst, const Signal& src, std::size_t at_sample, double gain) {
    // This test also protects the subtraction below, which would wrap around for a start past the
    // end.
    if (at_sample >= dst.size()) return;
    const std::size_t n = std::min(src.size(), dst.size() - at_sample);
    for (std::size_t i = 0; i < n; ++i) dst[at_sample + i] += src[i] * gain;
}

void scale(Signal& s, double gain) {
    for (double& x : s) x *= gain;
}

double peak(const Signal& s) {
    double p = 0.0;
    for (double x : s) p = std::max(p, std::abs(x));
    return p;
}

double rms(const Signal& s) { return rms(s, 0, s.size()); }

double rms(const Signal& s, std::size_t begin, std::size_t end) {
    // An end past the buffer is cut back first; an empty range then returns 0 instead of dividing
    // by zero.
    end = std::min(end, s.size());
    if (begin >= end) return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }

double gain_to_db(double gain) { return gain > 0.0 ? 20.0 * std::log10(gain) : -999.0; }

void normalize(Signal& s, double peak_dbfs) {
    const double p = peak(s);
    // A peak of 0.25 with a target of -6 dB, a gain of about 0.501, is scaled by about 2.
    if (p > 0.0) scale(s, db_to_gain(peak_dbfs) / p);
}

void fade_in(Signal& s, double seconds) {
    const std::size_t n = std::min(samples_for(seconds), s.size());
    for (std::size_t i = 0; i < n; ++i) {
        s[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n));
    }
}

void fade_out(Signal& s, double seconds) {
    // A fade longer than the signal shrinks to fit it, so start cannot wrap below zero.
    const std::size_t n = std::min(samples_for(seconds), s.size());
    const std::size_t start = s.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // Reaches exactly zero on the last sample.
        const double k = static_cast<double>(i + 1) / static_cast<double>(n);
        s[start + i] *= 0.5 + 0.5 * std::cos(kPi * k);
    }
}

void set_length(Signal& s, double seconds) { s.resize(samples_for(seconds), 0.0); }

}  // namespace soundgen
