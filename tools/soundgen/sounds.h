#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "synth/signal.h"

namespace soundgen {

struct SoundRecipe {
    std::string_view name;  // the clip name scenes use; written as NAME.wav
    double seconds;         // exact length of the file
    bool loops;             // played looped: joins seamlessly and is never faded
    Signal (*render)(double seconds);
};

// Every sound of the game, in the order `soundgen --list` prints them.
std::span<const SoundRecipe> sound_table();

// The recipe called `name`, or nullptr.
const SoundRecipe* find_sound(std::string_view name);

// Renders a recipe and masters it: exact length, short fades on one-shots so nothing
// clicks, and the peak set to kPeakDbfs.
inline constexpr double kPeakDbfs = -1.0;
Signal make_sound(const SoundRecipe& recipe);

// make_sound for many recipes at once, on all cores (recipes share no state, and each
// seeds its own noise, so the result does not depend on the order they run in).
std::vector<Signal> make_sounds(std::span<const SoundRecipe* const> recipes);

}  // namespace soundgen
