#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

// Mono samples in [-1, 1] at kSampleRate. Double precision keeps long echo tails and
// phase accumulators free of drift; the WAV writer quantises at the very end.
using Signal = std::vector<double>;

std::size_t samples_for(double seconds);
double seconds_of(std::size_t samples);
Signal silence(double seconds);

// Adds `src * gain` into `dst` starting at `at_seconds`; whatever would land past the end
// of `dst` is dropped, so callers size `dst` to include ring-out tails.
void mix_into(Signal& dst, const Signal& src, double at_seconds, double gain = 1.0);
void mix_at(Signal& dst, const Signal& src, std::size_t at_sample, double gain = 1.0);

void scale(Signal& s, double gain);
double peak(const Signal& s);
double rms(const Signal& s);
double rms(const Signal& s, std::size_t begin, std::size_t end);

double db_to_gain(double db);
double gain_to_db(double gain);

// Scales so the highest peak sits at `peak_dbfs` (a silent signal stays silent).
void normalize(Signal& s, double peak_dbfs);

// Raised-cosine fades: smooth enough that a sound never starts or stops with a click.
void fade_in(Signal& s, double seconds);
void fade_out(Signal& s, double seconds);

// Cuts or pads with silence to exactly `seconds`.
void set_length(Signal& s, double seconds);

}  // namespace soundgen
