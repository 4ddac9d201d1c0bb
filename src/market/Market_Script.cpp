/*
 * Runs the market from the first view of the cards to the way out. A tap goes through collect,
 * which frees the item from its card, and land, which raises the group's count when the item has
 * arrived; update watches the counts and starts complete once. Groups and rows of the cosmetics
 * table share one index throughout, so their order must match.
 */
#include "market/Market_Script.h"

#include <string>

#include "game/cosmetics.h"
#include "game/timings.h"
#include "game/win_sound.h"
#include "platform/engine.h"
#include "shell/GameManager.h"

namespace mk {

SceneObject* GetName::clickedCardName = nullptr;

void GetName::on_press() {
    clickedCardName = &object();
    engine().debug_log(object().name() + "-");
}

// Sized here so that the registered fields, which index groups by row, have a slot to refer to.
Market_Script::Market_Script() : groups(cosmetics().size()) {}

void Market_Script::start() {
    engine().expect_scene("Loading");  // where Next leads: the player can make it ahead
    start_routine("opening", opening());
}

Routine Market_Script::opening() {
    const auto& chosen = GameManager::Instance().object_name;
    const Cosmetic* cosmetic = chosen ? find_cosmetic(*chosen) : nullptr;
    if (cosmetic) {
        // The distance from the table's start is the row number: the third row gives 2.
        SceneObject* group = groups[static_cast<std::size_t>(cosmetic - cosmetics().data())].objects;
        if (!group)
            throw ContentError("scene '" + engine().scene_name() + "': Market_Script's field " +
                               market_name(*cosmetic, "_objects") + " is not set");
        group->set_active(true);
    }
    co_await wait(0.5);
    move(find("Cart"), {0.57f, -2.24f}, kStepTime).ease(Ease::Linear);
}

void Market_Script::collect(std::size_t cosmetic) {
    Group& group = groups[cosmetic];
    const std::string wait_name = market_name(cosmetics()[cosmetic], "_wait");
    button_sound();
    // The card's own press came first this frame and named it.
    SceneObject* clicked = GetName::clickedCardName;
    for (SceneObject* card : group.things) {
        // Cards are matched by name, not by address. One whose item is gone has no child left and
        // is skipped, so tapping it again adds nothing.
        if (!card || !clicked || card->name() != clicked->name() || card->child_count() == 0) continue;
        SceneObject& item = card->child(0);
        item.detach();
        item.sprite_renderer().enabled = true;
        Vec3 spot = find("Position_Object1").local_position();
        move(item, {spot.x, spot.y}, kStepTime);
        start_routine(wait_name, land(item, group.count));
    }
}

// The counter refers into groups and is used after two waits, so groups must not be resized while
// an item is in flight.
Routine Market_Script::land(SceneObject& item, std::int32_t& counter) {
    co_await wait(kStepTime);
    move(item, {engine().random().range(-0.02f, 1.18f), -2.24f}, kStepTime);
    co_await wait(kStepTime);
    ++counter;
    success_flourish(*this);
}

void Market_Script::update() {
    bool collected = false;
    for (std::size_t i = 0; i < groups.size(); ++i)
        collected |= groups[i].count == cosmetics()[i].market_items;
    // The count stays complete on later frames; helper keeps the routine from starting again.
    if (!helper && collected) {
        helper = true;
        start_routine("complete", complete());
    }
}

Routine Market_Script::complete() {
    co_await wait(kStepTime);
    move(find("Next"), {2.45f, 3.58f}, kStepTime).ease(Ease::Linear);
    win_bursts(*this);
}

Routine Market_Script::next() {
    co_await wait(kStepTime);
    GameManager& g = GameManager::Instance();
    // scene_name changes only when the chosen name matches a row; the loading scene follows either
    // way.
    for (const Cosmetic& c : cosmetics())
        if (g.object_name && *g.object_name == c.name) g.scene_name = c.name;
    engine().load_scene("Loading");
}

void Market_Script::button_sound() {
    find("Button_Sound" + std::to_string(engine().random().range(1, 6))).audio_source().play();
}

void Market_Script::win_sound() { mk::win_sound(*this); }

}  // namespace mk
