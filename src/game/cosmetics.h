#pragma once
// Every cosmetic of the game: the one table that the router, the hub, the market, the making
// scenes' routing routines, the house adverts and the built-in player read. A new cosmetic is a
// new row (and its scene, content and tests; docs/making-a-scene.md).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"

namespace mk {

class SettingsStore;

struct Cosmetic {
    // Its word in the game state: object_name, the router's scene_name, and the stem of its
    // market names ("blushon_objects", "blushon_things", "blushon_btn", "blushon_wait").
    const char* name;
    const char* making_scene;  // "Blushon_Making"
    // The settings key that unlocks it in the hub; null: always open (and no lock artwork).
    const char* unlock_key = nullptr;
    // The cosmetic made after it: its Next leads to that one's market, and its Next and Home store
    // that one's unlock key. Null: the last one, whose Next and Home both go to the celebration
    // of every cosmetic, and from there to the hub.
    const char* next = nullptr;
    const char* hub_message;  // its hub routine (the eyebrow button makes mascara)
    const char* hub_button;   // the hub's button; its lock artwork is "<button>_Lock_Bg" and "<button>_Lock"
    int market_items;         // the number of ingredients that completes its market
    const char* advert_name;  // what the house adverts call it: "eye shadow"
    // At the vanity: its tool on the tray, the zone of a face that tool paints ("<face>_<zone>"),
    // and the colour the tool takes until the child has chosen one (the first its scene offers).
    const char* vanity_tool = nullptr;
    const char* vanity_zone = nullptr;
    const char* first_color = nullptr;
};

std::span<const Cosmetic> cosmetics();
// The cosmetic of that word, or null.
const Cosmetic* find_cosmetic(std::string_view name);
// The cosmetic whose making scene that is, or null.
const Cosmetic* cosmetic_of_scene(std::string_view making_scene);
// The one made after it, or null after the last.
const Cosmetic* next_cosmetic(const Cosmetic& c);

std::string market_name(const Cosmetic& c, std::string_view suffix);  // ("blushon", "_btn"): "blushon_btn"
std::string hub_lock_bg(const Cosmetic& c);
std::string hub_lock(const Cosmetic& c);
// Its place on the celebration's shelf: "Made_" and its making scene's word ("Made_Blushon").
std::string celebration_jar(const Cosmetic& c);
// The settings key of the colour chosen when it was last made: "color_blushon" (color_words.h).
std::string color_key(const Cosmetic& c);
// Whether the child has made it: its colour is remembered, or the one after it is unlocked (a
// player from before colours were remembered; the last one has no such sign).
bool is_made(const Cosmetic& c, const SettingsStore& store);

// What the house adverts promote, in table order: only what the child can make now.
std::vector<Promotion> promotions();

// What is wrong with a table, one line a problem naming the row: a "next" that names no row or a
// row always open, a locked row that no row unlocks or that two do, a chain of nexts that runs in
// a circle. Each row always open starts a chain; each other row is the next of exactly one row.
std::vector<std::string> check_cosmetics(std::span<const Cosmetic> table);

}  // namespace mk
