/*
 * Measures rendered sounds, reports their faults as sentences, and compares them in pairs through
 * coarse fingerprints. run_check drives the rest: it renders the whole table once, hands each
 * signal to check_sound and fingerprint, then feeds each pair of fingerprints to distance. Table
 * entries, signals, fingerprints and problem lists run in parallel, so one index means the same
 * sound in all of them. The pair comparison adds to the same problem lists as the single checks,
 * so failures can only be counted after both.
 */
#include "check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "synth/filter.h"

namespace soundgen {
namespace {

// fmt may hold at most two conversions, both for doubles; printf ignores a surplus argument, so
// one-value formats can leave b out. Text beyond 159 characters is cut off, not overrun.
std::string format(const char* fmt, double a, double b = 0.0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// Largest step between neighbouring samples in [begin, end).
double max_step(const Signal& s, std::size_t begin, std::size_t end) {
    double m = 0.0;
    // Starting at begin + 1 keeps both samples of a step inside the range; a range of one sample
    // or none gives 0.
    for (std::size_t i = begin + 1; i < end; ++i) m = std::max(m, std::abs(s[i] - s[i - 1]));
    return m;
}

}  // namespace

std::vector<std::string> check_sound(const SoundRecipe& recipe, const Signal& s) {
    std::vector<std::string> problems;
    const std::size_t want = samples_for(recipe.seconds);
    if (s.size() != want) {
        problems.push_back(format("is %.3f s long, not %.3f s", seconds_of(s.size()), recipe.seconds));
    }
    // Returning here guarantees the code below a non-empty signal for front() and back(), and one
    // longer than the 5 ms window subtracted from its size.
    if (s.size() < samples_for(0.05)) {
        problems.push_back("is shorter than 50 ms");
        return problems;
    }
    const double p = peak(s);
    const double level = rms(s);
    if (gain_to_db(level) < -40.0)
        problems.push_back(format("is nearly silent (RMS %.1f dBFS)", gain_to_db(level)));
    if (p >= 0.999) problems.push_back("clips");
    if (std::abs(gain_to_db(p) - kPeakDbfs) > 0.5) {
        problems.push_back(format("peaks at %.1f dBFS, not %.1f dBFS", gain_to_db(p), kPeakDbfs));
    }

    if (!recipe.loops) {
        if (std::abs(s.front()) > 0.01 || std::abs(s.back()) > 0.01) {
            problems.push_back("starts or ends away from zero (it would click)");
        }
        // Players expect a sound the moment they touch something, and the file should not
        // carry dead air at the end.
        const double floor = p * db_to_gain(-50.0);
        // The floor lies 50 dB under the sound's own peak, so a quiet sound is not taken for
        // silence. In an all-zero signal nothing is loud: first becomes the full size and last
        // becomes 0.
        const auto loud = [&](double x) { return std::abs(x) > floor; };
        const std::size_t first =
            static_cast<std::size_t>(std::find_if(s.begin(), s.end(), loud) - s.begin());
        // The backward search counts the quiet samples at the end, so last is one past the final
        // loud sample.
        const std::size_t last =
            s.size() - static_cast<std::size_t>(std::find_if(s.rbegin(), s.rend(), loud) - s.rbegin());
        if (first > samples_for(0.03))
            problems.push_back(format("starts late (%.0f ms of silence)", 1000.0 * seconds_of(first)));
        // Up to 30% of the length may be a quiet tail: a 2 s sound must still be loud at some
        // point after about 1.4 s.
        if (last < s.size() * 7 / 10) {
            problems.push_back(
                format("is silent after %.2f s of its %.2f s", seconds_of(last), recipe.seconds));
        }
    } else {
        // The wrap from the last sample to the first must be no bigger a step than those
        // around it, and neither end may be faded.
        const std::size_t w = samples_for(0.005);
        const double jump = std::abs(s.front() - s.back());
        const double local = std::max(max_step(s, 0, w), max_step(s, s.size() - w, s.size()));
        // With nearby steps of 0.02 the join may jump by up to 0.0301. The small constant keeps
        // nearly flat ends from failing over a tiny difference.
        if (jump > 1.5 * local + 1e-4) {
            problems.push_back(
                format("jumps by %.4f at the loop point (steps nearby are %.4f)", jump, local));
        }
        // Music has quiet moments, so compare the ends with the quiet parts of the loop,
        // not its average: a fade makes an end quieter than anything inside.
        const std::size_t edge = samples_for(0.1);
        std::vector<double> windows;
        // The windows leave out the first and last 100 ms, which are what gets judged. A loop
        // under 300 ms yields no window and skips the fade test.
        for (std::size_t at = edge; at + 2 * edge <= s.size(); at += edge)
            windows.push_back(rms(s, at, at + edge));
        if (!windows.empty()) {
            std::sort(windows.begin(), windows.end());
            // A tenth of the way up the sorted list: with 80 windows this is the ninth quietest,
            // with fewer than ten the quietest.
            const double quiet = windows[windows.size() / 10];
            const double head = rms(s, 0, edge), tail = rms(s, s.size() - edge, s.size());
            // When quiet is 0 this cannot be true, so the division below never sees a zero.
            if (std::min(head, tail) < 0.5 * quiet) {
                problems.push_back(
                    format("fades at the loop point (its ends are at %.0f%% of its quiet parts)",
                           100.0 * std::min(head, tail) / quiet));
            }
        }
    }
    return problems;
}

Fingerprint fingerprint(const Signal& s) {
    Fingerprint f;
    f.seconds = seconds_of(s.size());
    double total = 0.0;
    // Seven octave bands, centred on 125 Hz up to 8000 Hz.
    for (double centre = 125.0; centre < 16000.0; centre *= 2.0) {
        const Signal b = bandpass(s, centre, 1.4);
        double e = 0.0;
        for (double x : b) e += x * x;
        f.bands.push_back(e);
        total += e;
    }
    // Shares of the total instead of raw energy, so loudness alone does not set two sounds apart.
    // Silence keeps all shares at 0.
    for (double& e : f.bands) e = total > 0.0 ? e / total : 0.0;
    constexpr std::size_t kSlices = 12;
    double loudest = 0.0;
    for (std::size_t k = 0; k < kSlices; ++k) {
        // Multiplying before dividing makes each slice end where the next begins, so no sample is
        // lost to rounding.
        f.contour.push_back(rms(s, s.size() * k / kSlices, s.size() * (k + 1) / kSlices));
        loudest = std::max(loudest, f.contour.back());
    }
    for (double& c : f.contour) c = loudest > 0.0 ? c / loudest : 0.0;
    return f;
}

// Adds the band differences (0 to 2), the mean contour difference (0 to 1) and the log of the
// length ratio. Twice the length adds 0.69, which alone exceeds kMinDistance. Both lengths must be
// above zero.
double distance(const Fingerprint& a, const Fingerprint& b) {
    double d = 0.0;
    for (std::size_t i = 0; i < a.bands.size() && i < b.bands.size(); ++i)
        d += std::abs(a.bands[i] - b.bands[i]);
    double c = 0.0;
    for (std::size_t i = 0; i < a.contour.size() && i < b.contour.size(); ++i)
        c += std::abs(a.contour[i] - b.contour[i]);
    d += c / static_cast<double>(std::max<std::size_t>(1, a.contour.size()));
    return d + std::abs(std::log(a.seconds / b.seconds));
}

int run_check(std::ostream& out) {
    const auto table = sound_table();
    std::vector<const SoundRecipe*> recipes;
    for (const SoundRecipe& r : table) recipes.push_back(&r);
    const std::vector<Signal> sounds = make_sounds(recipes);
    std::vector<Fingerprint> prints;
    std::vector<std::vector<std::string>> problems;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SoundRecipe& r = table[i];
        const Signal& s = sounds[i];
        problems.push_back(check_sound(r, s));
        prints.push_back(fingerprint(s));
        // Pads names to 16 columns; the size test stops the unsigned subtraction from wrapping on
        // longer names.
        out << r.name << std::string(r.name.size() < 16 ? 16 - r.name.size() : 1, ' ')
            << format("%6.3f s  peak %5.1f dBFS", seconds_of(s.size()), gain_to_db(peak(s)))
            << format("  rms %5.1f dBFS", gain_to_db(rms(s))) << (r.loops ? "  loop" : "") << "\n";
    }
    double closest = 1e9;
    std::size_t ca = 0, cb = 0;
    for (std::size_t a = 0; a < table.size(); ++a) {
        for (std::size_t b = a + 1; b < table.size(); ++b) {
            const double d = distance(prints[a], prints[b]);
            if (d < closest) {
                closest = d;
                ca = a;
                cb = b;
            }
            if (d < kMinDistance) {
                // The later sound of the pair takes the blame, so one clash fails one sound, not
                // two.
                problems[b].push_back("sounds too much like " + std::string(table[a].name) +
                                      format(" (distance %.2f)", d));
            }
        }
    }
    if (table.size() > 1) {
        out << "most alike: " << table[ca].name << " and " << table[cb].name
            << format(" (distance %.2f)\n", closest);
    }
    int failed = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (const std::string& p : problems[i]) out << "FAIL " << table[i].name << ": " << p << "\n";
        // Counts sounds, not problems: three FAIL lines for one sound add 1.
        if (!problems[i].empty()) ++failed;
    }
    out << static_cast<int>(table.size()) - failed << " passed, " << failed << " failed\n";
    return failed;
}

}  // namespace soundgen
