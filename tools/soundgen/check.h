#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "sounds.h"

namespace soundgen {

// What is wrong with one mastered sound, as sentences (empty when it is fine): silence,
// clipping, wrong length, clicks at the edges of one-shots, dead air, and for loops a
// step or a fade at the join.
std::vector<std::string> check_sound(const SoundRecipe& recipe, const Signal& s);

// A coarse description of a sound (energy per octave band, loudness contour and length)
// and the distance between two of them; two sounds closer than kMinDistance would be
// heard as the same sound.
struct Fingerprint {
    std::vector<double> bands;
    std::vector<double> contour;
    double seconds = 0.0;
};
inline constexpr double kMinDistance = 0.25;
Fingerprint fingerprint(const Signal& s);
double distance(const Fingerprint& a, const Fingerprint& b);

// Renders every sound, checks each and that no two are alike, and prints a line per sound
// and a summary. Returns the number of sounds with problems.
int run_check(std::ostream& out);

}  // namespace soundgen
