#include "game/cosmetics.h"

namespace mk {

namespace {
constexpr Cosmetic kCosmetics[] = {
    {"blushon", "Blushon_Making", nullptr, "blushon", "Blushon", nullptr, nullptr, "blushon_btn", 7},
    {"eyeshade", "EyeShade_Making", "eyeshade", "eyeshade", "EyeShade", "EyeShade_Lock_Bg", "EyeShade_Lock",
     "eyeshade_btn", 5},
    {"lipstick", "Lipstick_Making", "lipstick", "lipstick", "Lipstick", "Lipstick_Lock_Bg", "Lipstick_Lock",
     "lipstick_btn", 5},
    {"mascara", "Mascara_Making", "mascara", "eyebrow", "EyeBrow", "EyeBrow_Lock_Bg", "EyeBrow_Lock",
     "mascara_btn", 5},
    {"nailpolish", "NailPolish_Making", "nailpolish", "nailpolish", "NailPolish", "NailPolish_Lock_Bg",
     "NailPolish_Lock", "nailpolish_btn", 5},
};
}  // namespace

std::span<const Cosmetic> cosmetics() { return kCosmetics; }

const Cosmetic* find_cosmetic(std::string_view name) {
    for (const Cosmetic& c : kCosmetics)
        if (name == c.name) return &c;
    return nullptr;
}

const Cosmetic* next_cosmetic(const Cosmetic& c) {
    const Cosmetic* after = &c + 1;
    return after == std::end(kCosmetics) ? nullptr : after;
}

std::vector<std::string> unlock_keys() {
    std::vector<std::string> keys;
    for (const Cosmetic& c : kCosmetics) keys.emplace_back(c.unlock_key ? c.unlock_key : "");
    return keys;
}

}  // namespace mk
