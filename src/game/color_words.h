#pragma once
// Every colour word a recipe offers, with the colour the vanity paints it in. A cosmetic's colour
// key (cosmetics.h) holds the word's place in this list, counted from 1.
#include <span>
#include <string_view>

#include "platform/math.h"

namespace mk {

struct ColorWord {
    const char* word;
    Color paint;  // the shade of the making scenes' bottles and jars, alpha 1
};

std::span<const ColorWord> color_words();
const ColorWord* find_color_word(std::string_view word);  // null for a word no recipe offers
// The colour key's value for a word (0 for none), and the word a value stands for (null when
// out of range: a store from elsewhere).
int color_key_value(std::string_view word);
const ColorWord* color_of_key(int value);

}  // namespace mk
