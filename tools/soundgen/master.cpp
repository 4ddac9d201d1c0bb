#include <algorithm>

#include "sounds.h"

namespace soundgen {

Signal make_sound(const SoundRecipe& recipe) {
    Signal s = recipe.render(recipe.seconds);
    set_length(s, recipe.seconds);
    if (!recipe.loops) {
        // Long enough to hide any step at the edges, short enough not to blunt a click.
        fade_in(s, 0.0015);
        fade_out(s, std::min(0.03, 0.15 * recipe.seconds));
    }
    normalize(s, kPeakDbfs);
    return s;
}

const SoundRecipe* find_sound(std::string_view name) {
    for (const SoundRecipe& r : sound_table()) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace soundgen
