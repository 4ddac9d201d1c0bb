#pragma once
// The five cosmetics, in the order the hub unlocks them: the one table that the router, the hub,
// the market, the making scenes' routing routines and the built-in player read.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mk {

struct Cosmetic {
    const char* name;          // its word in the game state: object_name, and the router's scene_name
    const char* making_scene;  // "Blushon_Making"
    const char* unlock_key;    // the settings key that unlocks it in the hub; null: always open
    const char* hub_message;   // its hub button's message (the eyebrow button makes mascara)
    const char* hub_button;    // the hub's button object and its two lock sprites
    const char* hub_lock_bg;
    const char* hub_lock;
    const char* market_message;  // the message of its market cards
    int market_items;            // the number of ingredients that completes its market
};

std::span<const Cosmetic> cosmetics();
// The cosmetic of that word, or null.
const Cosmetic* find_cosmetic(std::string_view name);
// The one after it in the unlock order, or null after the last.
const Cosmetic* next_cosmetic(const Cosmetic& c);
// Every cosmetic's unlock key in table order, "" for one always open: what the house adverts
// need to promote only what the child can make now.
std::vector<std::string> unlock_keys();

}  // namespace mk
