/*
 * Turns the short description of a making scene into the full list of names it needs. making_needs
 * adds the names common to these scenes, expands pours and colours by naming pattern, then appends
 * the scene's own lists; drop_rule_needs does the same for drag objects and their effects. Both
 * only append to the caller's Needs, so they can fill the same one.
 */
#include "making/register_script.h"

#include <cctype>
#include <stdexcept>

#include "making/conventions.h"

namespace mk {

namespace {
// The two vectors must be different ones, since insert may not take a range from the vector it
// grows.
void append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}
}  // namespace

std::string with_color(const std::string& pattern, const std::string& word) {
    std::string out = pattern;
    // Replaces each "{c}", so a path may hold several. Every search starts from the front again,
    // so the word must not contain "{c}" itself.
    for (std::size_t at; (at = out.find("{c}")) != std::string::npos;) out.replace(at, 3, word);
    return out;
}

std::vector<std::string> colors_of(std::span<const char* const> objects, const std::string& pattern) {
    const std::size_t at = pattern.find("{c}");
    // The pattern must contain "{c}"; the 3 skips its three characters.
    const std::string before = pattern.substr(0, at), after = pattern.substr(at + 3);
    std::vector<std::string> words;
    for (std::string name : objects) {
        // The size test demands at least one character for the word. "Pink_Color_Jar" has 14
        // characters and "_Color_Jar" 10, leaving the 4 of "Pink".
        if (!name.starts_with(before) || !name.ends_with(after) ||
            name.size() <= before.size() + after.size())
            throw std::logic_error("colour object '" + name + "' is not named '" + pattern + "'");
        words.push_back(name.substr(before.size(), name.size() - before.size() - after.size()));
    }
    return words;
}

std::string color_button(const std::string& word) {
    std::string lower;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF. "SkyBlue" ends up as "skyblue_btn".
    for (char ch : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return lower + "_btn";
}

void making_needs(const MakingNeeds& scene, Needs& out) {
    // What the drag component, the flourish, the finish and the stirring indicator use.
    append(out.sounds, {"Down_Sound", "Up_Sound", "Entry_Sound"});
    for (int n = 1; n <= 5; ++n) out.sounds.push_back("Win_Sound" + std::to_string(n));
    append(out.particles, {"Sparkles", "Win_Particle1", "Win_Particle2", "Win_Particle3"});
    append(out.objects, {"Next", "Home", "Try_On", "Layer", "Circle"});
    for (int n = 1; n <= scene.hints; ++n) out.objects.push_back(hint_name(n));
    for (const std::string& item : scene.pours) {
        // "Alcohol" yields the objects "Alcohol" and "Alcohol_in_Bowl", the stream
        // "Alcohol_Particle" and the sound "Alcohol_Sound".
        out.objects.push_back(item);
        out.objects.push_back(item + "_in_Bowl");
        out.particles.push_back(item + "_Particle");
        out.sounds.push_back(item + "_Sound");
    }
    for (const std::string& c : scene.colors) {
        out.objects.push_back(with_color(scene.color_object, c));
        for (const std::string& path : scene.color_sprites) out.sprites.push_back(with_color(path, c));
        for (const std::string& path : scene.color_materials) out.materials.push_back(with_color(path, c));
    }
    append(out.objects, scene.objects);
    append(out.sounds, scene.sounds);
    append(out.particles, scene.particles);
    append(out.sprites, scene.sprites);
}

void drop_rule_needs(const std::vector<std::string>& objects, const std::vector<const Effects*>& effects,
                     Needs& out) {
    append(out.objects, objects);
    // Each pointer is dereferenced unchecked, so the list must hold no nulls.
    for (const Effects* e : effects) effect_needs(*e, out);
}

}  // namespace mk
