/*
 * Holds the table of cosmetics and derives from its rows the names, settings keys and adverts that
 * belong to each. The rows form a chain through next, from blushon to nailpolish, and links are
 * resolved by searching for the name. check_cosmetics tests the rules of such a chain on whatever
 * table it is given, while the other look-ups use the built-in one. is_made combines a row, its
 * successor and the settings store.
 */
#include "game/cosmetics.h"

#include <map>
#include <set>

#include "platform/settings_store.h"

namespace mk {

namespace {
// Initialisers must keep the order of the struct's fields. One left out is null: blushon has no
// unlock_key and so is open from the start, and nailpolish has no next and so ends the chain.
constexpr Cosmetic kCosmetics[] = {
    {.name = "blushon",
     .making_scene = "Blushon_Making",
     .next = "eyeshade",
     .hub_message = "blushon",
     .hub_button = "Blushon",
     .market_items = 7,
     .advert_name = "blush",
     .vanity_tool = "Blush_Brush",
     .vanity_zone = "Cheeks",
     .first_color = "Yellow"},
    {.name = "eyeshade",
     .making_scene = "EyeShade_Making",
     .unlock_key = "eyeshade",
     .next = "lipstick",
     .hub_message = "eyeshade",
     .hub_button = "EyeShade",
     .market_items = 5,
     .advert_name = "eye shadow",
     .vanity_tool = "Shadow_Applicator",
     .vanity_zone = "Eyelids",
     .first_color = "Orange"},
    {.name = "lipstick",
     .making_scene = "Lipstick_Making",
     .unlock_key = "lipstick",
     .next = "mascara",
     .hub_message = "lipstick",
     .hub_button = "Lipstick",
     .market_items = 5,
     .advert_name = "lipstick",
     .vanity_tool = "Lipstick_Tool",
     .vanity_zone = "Lips",
     .first_color = "Blue"},
    {.name = "mascara",
     .making_scene = "Mascara_Making",
     .unlock_key = "mascara",
     .next = "nailpolish",
     .hub_message = "eyebrow",
     .hub_button = "EyeBrow",
     .market_items = 5,
     .advert_name = "mascara",
     .vanity_tool = "Mascara_Wand",
     .vanity_zone = "Lashes",
     .first_color = "Black"},
    {.name = "nailpolish",
     .making_scene = "NailPolish_Making",
     .unlock_key = "nailpolish",
     .hub_message = "nailpolish",
     .hub_button = "NailPolish",
     .market_items = 5,
     .advert_name = "nail polish",
     .vanity_tool = "Polish_Brush",
     .vanity_zone = "Nails",
     .first_color = "Green"},
};

// Takes the table as an argument so that check_cosmetics can follow links inside the one it
// checks. With duplicate names the first row wins.
const Cosmetic* find_in(std::span<const Cosmetic> table, std::string_view name) {
    for (const Cosmetic& c : table)
        if (name == c.name) return &c;
    return nullptr;
}
}  // namespace

std::span<const Cosmetic> cosmetics() { return kCosmetics; }

const Cosmetic* find_cosmetic(std::string_view name) { return find_in(kCosmetics, name); }

const Cosmetic* cosmetic_of_scene(std::string_view making_scene) {
    for (const Cosmetic& c : kCosmetics)
        if (making_scene == c.making_scene) return &c;
    return nullptr;
}

// The null test comes first because a string_view must not be built from a null pointer.
const Cosmetic* next_cosmetic(const Cosmetic& c) { return c.next ? find_cosmetic(c.next) : nullptr; }

// The suffix brings its own underscore.
std::string market_name(const Cosmetic& c, std::string_view suffix) { return c.name + std::string(suffix); }
std::string hub_lock_bg(const Cosmetic& c) { return c.hub_button + std::string("_Lock_Bg"); }
std::string hub_lock(const Cosmetic& c) { return c.hub_button + std::string("_Lock"); }
std::string celebration_jar(const Cosmetic& c) {
    std::string_view scene = c.making_scene;
    // EyeShade_Making becomes Made_EyeShade; a scene name without that ending is used whole.
    if (scene.ends_with("_Making")) scene.remove_suffix(std::string_view("_Making").size());
    return "Made_" + std::string(scene);
}

std::vector<Promotion> promotions() {
    std::vector<Promotion> all;
    // A null key becomes an empty string, since std::string cannot be built from null.
    for (const Cosmetic& c : kCosmetics) all.push_back({c.advert_name, c.unlock_key ? c.unlock_key : ""});
    return all;
}

std::vector<std::string> check_cosmetics(std::span<const Cosmetic> table) {
    std::vector<std::string> problems;
    auto problem = [&](const Cosmetic& c, const std::string& what) {
        problems.push_back(std::string("cosmetic '") + c.name + "': " + what);
    };
    std::set<std::string_view> names;
    // Counts, by row name, how many rows lead to it. The keys are views of the table's own
    // strings, so nothing is copied.
    std::map<std::string_view, int> unlocked_by;
    bool open = false;
    for (const Cosmetic& c : table) {
        if (!names.insert(c.name).second) problem(c, "a second row of that name");
        open |= !c.unlock_key;
        if (!c.next) continue;
        const Cosmetic* after = find_in(table, c.next);
        // Only a link to an existing, locked row is counted. A broken one is reported here and
        // unlocks nothing, so its intended row may be reported below as well.
        if (!after)
            problem(c, std::string("its next, '") + c.next + "', is no row");
        else if (!after->unlock_key)
            problem(c, std::string("its next, '") + c.next + "', has no unlock key to store");
        else
            ++unlocked_by[after->name];
    }
    // An empty table ends up here too.
    if (!open) problems.emplace_back("cosmetics: no row is always open, so nothing can be made first");
    for (const Cosmetic& c : table) {
        if (!c.unlock_key) continue;
        // A name that was not counted reads as 0, because operator[] inserts a zero.
        if (unlocked_by[c.name] == 0) problem(c, "no row's next unlocks it");
        if (unlocked_by[c.name] > 1) problem(c, "the next of two rows");
    }
    // With each row the next of one row at most, a chain that comes back to a row is a circle.
    for (const Cosmetic& start : table) {
        // Walks the nexts from each row in turn. With a leading to b and b back to a, the walk
        // from a fails to insert a a second time, reports it and breaks; without the break it
        // would go round forever. The walk from b reports the same circle again.
        std::set<std::string_view> seen;
        for (const Cosmetic* c = &start; c; c = c->next ? find_in(table, c->next) : nullptr)
            if (!seen.insert(c->name).second) {
                problem(start, "the chain of nexts from it comes back to '" + std::string(c->name) + "'");
                break;
            }
    }
    // Problems are gathered rather than stopping at the first; an empty list means none was found.
    return problems;
}

// The prefix keeps the colour apart from the unlock key, which for eyeshade is the bare word.
std::string color_key(const Cosmetic& c) { return std::string("color_") + c.name; }

bool is_made(const Cosmetic& c, const SettingsStore& store) {
    // Any non-zero colour is enough, even one outside the list of words.
    if (store.get(color_key(c)) != 0) return true;
    const Cosmetic* after = next_cosmetic(c);
    // For eyeshade this asks whether lipstick is stored as 1. Nailpolish has no successor, so only
    // its colour can tell.
    return after && after->unlock_key && store.get(after->unlock_key) == 1;
}

}  // namespace mk
