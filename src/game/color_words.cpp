/*
 * Maps colour words to paints and to the numbers kept in settings. A key is the word's index plus
 * one, which leaves 0 for no word.
 */
#include "game/color_words.h"

namespace mk {

namespace {
// Each byte becomes a fraction of 255: 0xFF6FA8 gives 255, 111 and 168, so green is about 0.435.
constexpr Color rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 255) / 255.0f, static_cast<float>((hex >> 8) & 255) / 255.0f,
            static_cast<float>(hex & 255) / 255.0f, 1.0f};
}
// New words go at the end: a stored key keeps meaning the word it meant.
constexpr ColorWord kWords[] = {
    {"Yellow", rgb(0xFFC21A)}, {"Pink", rgb(0xFF6FA8)},    {"Red", rgb(0xE8303F)},
    {"Blue", rgb(0x3C6FE0)},   {"Green", rgb(0x3FBF6A)},   {"Purple", rgb(0x9B4FD6)},
    {"Orange", rgb(0xFF8C2E)}, {"SkyBlue", rgb(0x52CDF7)}, {"Black", rgb(0x2A2133)},
};
}  // namespace

std::span<const ColorWord> color_words() { return kWords; }

const ColorWord* find_color_word(std::string_view word) {
    for (const ColorWord& w : kWords)
        if (word == w.word) return &w;
    return nullptr;
}

int color_key_value(std::string_view word) {
    const ColorWord* w = find_color_word(word);
    // Pink sits at index 1, so its key is 2.
    return w ? static_cast<int>(w - kWords) + 1 : 0;
}

const ColorWord* color_of_key(int value) {
    // Nine words make 1 to 9 valid; 0 gives null too.
    if (value < 1 || value > static_cast<int>(std::size(kWords))) return nullptr;
    return &kWords[value - 1];
}

}  // namespace mk
