#pragma once

#include "synth/signal.h"

namespace soundgen {

// One-pole smoothing filter (6 dB/octave): gentle darkening or removing rumble.
class OnePole {
  public:
    explicit OnePole(double cutoff_hz = 1000.0) { set_cutoff(cutoff_hz); }
    void set_cutoff(double hz);
    double lowpass(double x);
    double highpass(double x) { return x - lowpass(x); }

  private:
    double a_ = 0.0;
    double z_ = 0.0;
};

// State-variable filter (trapezoidal form). It stays stable while its cutoff moves on every
// sample, which sweeps, swirls and whooshes rely on.
class Svf {
  public:
    struct Out {
        double low;
        double band;  // peak gain 1 at the cutoff
        double high;
    };
    Svf(double cutoff_hz = 1000.0, double q = 0.707) { set(cutoff_hz, q); }
    void set(double cutoff_hz, double q);
    Out process(double x);

  private:
    double g_ = 0.0, k_ = 0.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

Signal lowpass(const Signal& in, double cutoff_hz, double q = 0.707);
Signal highpass(const Signal& in, double cutoff_hz, double q = 0.707);
Signal bandpass(const Signal& in, double cutoff_hz, double q);

// Two low-passes in a row (24 dB/octave): takes the hiss off noise textures, which a single
// filter lets through, so nothing sounds sharp.
Signal soften(const Signal& in, double cutoff_hz);

}  // namespace soundgen
