/*
 * Computes envelope levels as pure functions of time, with no state between calls, so samples may
 * be evaluated in any order. The note envelope builds its release on the same curve that shapes
 * the held part.
 */
#include "synth/envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

double held_level(const Adsr& e, double t) {
    if (t < 0.0) return 0.0;
    // An attack of 0 never gets here, so there is no division by zero.
    if (t < e.attack) return std::sin(0.5 * kPi * t / e.attack);
    const double d = t - e.attack;
    // Exponential approach to the sustain level: about 99% there after `decay`.
    return e.sustain + (1.0 - e.sustain) * std::exp(-4.6 * d / std::max(e.decay, 1e-6));
}

}  // namespace

double Adsr::at(double t, double held) const {
    if (t < held) return held_level(*this, t);
    if (t >= held + release || release <= 0.0) return 0.0;
    const double r = (t - held) / release;
    // A note let go during its attack fades from the level reached, without a jump. Halfway
    // through the release a quarter of it is left.
    const double from = held_level(*this, held);
    return from * (1.0 - r) * (1.0 - r);
}

double strike(double t, double attack, double ring) {
    if (t < 0.0) return 0.0;
    if (t < attack) return std::sin(0.5 * kPi * t / attack);
    // exp(-6.9) is about 0.001, which is the 60 dB drop.
    return std::exp(-6.9 * (t - attack) / ring);
}

double swell(double t, double length, double rise) {
    if (t <= 0.0 || t >= length) return 0.0;
    const double peak_at = std::clamp(rise, 0.01, 0.99) * length;
    if (t < peak_at) return std::pow(std::sin(0.5 * kPi * t / peak_at), 2.0);
    return std::pow(std::cos(0.5 * kPi * (t - peak_at) / (length - peak_at)), 2.0);
}

}  // namespace soundgen
