/*
 * Filters sound either sample by sample, with state kept between calls, or as whole signals, each
 * pass starting from a silent filter. Cutoffs are clamped before they become coefficients.
 */
#include "synth/filter.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// The upper bound keeps the tan() in Svf::set finite, as it blows up at half the sample rate.
double safe_cutoff(double hz) { return std::clamp(hz, 10.0, 0.45 * kSampleRate); }

enum class Mode { kLow, kHigh, kBand };

Signal run(const Signal& in, double hz, double q, Mode mode) {
    Svf f(hz, q);
    Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Svf::Out o = f.process(in[i]);
        out[i] = mode == Mode::kLow ? o.low : mode == Mode::kHigh ? o.high : o.band;
    }
    return out;
}

}  // namespace

void OnePole::set_cutoff(double hz) { a_ = 1.0 - std::exp(-2.0 * kPi * safe_cutoff(hz) / kSampleRate); }

double OnePole::lowpass(double x) {
    z_ += a_ * (x - z_);
    return z_;
}

// Changes coefficients only and leaves ic1_ and ic2_ alone, so a sweep carries on from the current
// state.
void Svf::set(double cutoff_hz, double q) {
    g_ = std::tan(kPi * safe_cutoff(cutoff_hz) / kSampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

Svf::Out Svf::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    // Scaling v1 by k_ holds the band peak at 1 for any q; low, band and high add up to x.
    return {v2, k_ * v1, x - k_ * v1 - v2};
}

Signal lowpass(const Signal& in, double cutoff_hz, double q) { return run(in, cutoff_hz, q, Mode::kLow); }

Signal highpass(const Signal& in, double cutoff_hz, double q) { return run(in, cutoff_hz, q, Mode::kHigh); }

Signal bandpass(const Signal& in, double cutoff_hz, double q) { return run(in, cutoff_hz, q, Mode::kBand); }

Signal soften(const Signal& in, double cutoff_hz) { return lowpass(lowpass(in, cutoff_hz), cutoff_hz); }

}  // namespace soundgen
