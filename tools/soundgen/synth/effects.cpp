/*
 * Adds space to a signal and turns signals into loops. The echo and the room push samples one at a
 * time through circular delay lines, where a slot is read before it is overwritten, so the value
 * read is exactly one delay old. The loop functions use what lies past the loop length instead:
 * one sums it onto the start, the other blends it in.
 */
#include "synth/effects.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "synth/filter.h"

namespace soundgen {
namespace {

// A delay line whose feedback passes a one-pole low-pass held in store_, so treble dies first on
// every trip. The tail only fades while feedback stays below 1.
class Comb {
  public:
    Comb(std::size_t delay, double feedback, double damp)
        : buf_(delay, 0.0), feedback_(feedback), damp_(damp) {}
    double process(double x) {
        const double y = buf_[pos_];
        store_ = y * (1.0 - damp_) + store_ * damp_;
        buf_[pos_] = x + store_ * feedback_;
        pos_ = (pos_ + 1) % buf_.size();
        return y;
    }

  private:
    Signal buf_;
    double feedback_, damp_;
    double store_ = 0.0;
    std::size_t pos_ = 0;
};

class Allpass {
  public:
    explicit Allpass(std::size_t delay) : buf_(delay, 0.0) {}
    // An input of 1 comes out as -1 at once, then as 1, 0.5, 0.25 at each multiple of the delay,
    // smearing comb echoes into a denser tail.
    double process(double x) {
        const double b = buf_[pos_];
        buf_[pos_] = x + b * 0.5;
        pos_ = (pos_ + 1) % buf_.size();
        return b - x;
    }

  private:
    Signal buf_;
    std::size_t pos_ = 0;
};

}  // namespace

Signal echo(const Signal& in, double delay_seconds, double feedback, double wet, double damp_hz) {
    const std::size_t d = samples_for(delay_seconds);
    if (d == 0) throw std::invalid_argument("echo: delay must be at least one sample");
    Signal line(d, 0.0);
    OnePole damp(damp_hz);
    Signal out(in.size());
    std::size_t pos = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double delayed = line[pos];
        // The first repeat leaves the line undamped; the filter acts from the second one on.
        line[pos] = in[i] + damp.lowpass(delayed) * feedback;
        pos = (pos + 1) % d;
        out[i] = in[i] + wet * delayed;
    }
    return out;
}

Signal reverb(const Signal& in, double room, double wet) {
    // Mutually prime delays (Freeverb's tunings at 44.1 kHz) so the echoes never line up
    // into a metallic ring.
    constexpr std::array<std::size_t, 6> kCombs = {1116, 1188, 1277, 1356, 1422, 1557};
    constexpr std::array<std::size_t, 3> kAllpasses = {556, 441, 341};
    // Room 0 gives 0.7 and room 1 gives 0.98, still below 1 so the combs decay.
    const double feedback = 0.7 + 0.28 * room;
    std::vector<Comb> combs;
    for (std::size_t d : kCombs) combs.emplace_back(d, feedback, 0.3);
    std::vector<Allpass> allpasses;
    for (std::size_t d : kAllpasses) allpasses.emplace_back(d);

    Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double x = in[i] * 0.1;
        double y = 0.0;
        for (Comb& c : combs) y += c.process(x);
        for (Allpass& a : allpasses) y = a.process(y);
        out[i] = in[i] + wet * y;
    }
    return out;
}

Signal fold_loop(const Signal& in, std::size_t length) {
    if (length == 0) throw std::invalid_argument("fold_loop: loop length must be positive");
    Signal out(length, 0.0);
    // With length 4, sample 9 lands on index 1. Input shorter than the loop leaves silence at its
    // end.
    for (std::size_t i = 0; i < in.size(); ++i) out[i % length] += in[i];
    return out;
}

Signal crossfade_loop(const Signal& in, std::size_t length, std::size_t overlap) {
    if (overlap > length || in.size() < length + overlap) {
        throw std::invalid_argument("crossfade_loop: need length + overlap samples, and overlap <= length");
    }
    Signal out(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(length));
    for (std::size_t i = 0; i < overlap; ++i) {
        const double a = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(overlap);
        // At i = 0 this is exactly in[length], the sample that follows the last one of the loop,
        // so the seam is continuous.
        out[i] = in[i] * std::sin(a) + in[length + i] * std::cos(a);
    }
    return out;
}

}  // namespace soundgen
