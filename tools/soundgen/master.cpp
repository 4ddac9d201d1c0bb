/*
 * Renders recipes into finished signals, spreading a batch over several threads that draw indices
 * from one shared counter, and looks recipes up by name.
 */
#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "sounds.h"

namespace soundgen {

Signal make_sound(const SoundRecipe& recipe) {
    Signal s = recipe.render(recipe.seconds);
    // Recipes may return more or less than their stated length, so trim before the end fade is
    // placed.
    set_length(s, recipe.seconds);
    if (!recipe.loops) {
        // Long enough to hide any step at the edges, short enough not to blunt a click.
        fade_in(s, 0.0015);
        // A 0.12 s sound fades over 0.018 s; from 0.2 s upward the cap of 0.03 s applies.
        fade_out(s, std::min(0.03, 0.15 * recipe.seconds));
    }
    // Last, because the fades can lower the peak.
    normalize(s, kPeakDbfs);
    return s;
}

std::vector<Signal> make_sounds(std::span<const SoundRecipe* const> recipes) {
    std::vector<Signal> out(recipes.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr error;
    std::mutex error_mutex;
    const auto work = [&] {
        // The atomic increment gives each index to one thread, so writes to out need no lock.
        for (std::size_t i = next++; i < recipes.size(); i = next++) {
            try {
                out[i] = make_sound(*recipes[i]);
            } catch (...) {
                // An exception leaving a thread would terminate the program; the first is kept and
                // rethrown after the joins.
                const std::lock_guard lock(error_mutex);
                if (!error) error = std::current_exception();
            }
        }
    };
    const std::size_t n = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, recipes.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < n; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    if (error) std::rethrow_exception(error);
    return out;
}

const SoundRecipe* find_sound(std::string_view name) {
    for (const SoundRecipe& r : sound_table()) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace soundgen
