// The hub's answers to a child, beside what the buttons themselves do.
#include <cmath>

#include "game/cosmetics.h"
#include "game/timings.h"
#include "platform/engine.h"
#include "selection/Selection_Script.h"

namespace mk {

namespace {
constexpr double kPageAfter = 0.4, kGlowSeconds = 0.45;
bool unlocked(Engine& engine, const Cosmetic& c) {
    return !c.unlock_key || engine.store().get(c.unlock_key) == 1;
}
// The page whose strip position shows a card at strip-local x.
float page_of(float card_x) {
    float best = Selection_Script::kPage1;
    for (float p : {Selection_Script::kPage1, Selection_Script::kPage2, Selection_Script::kPage3})
        if (std::fabs(card_x + p) < std::fabs(card_x + best)) best = p;
    return best;
}
}  // namespace

// The newest cosmetic unlocked since the last visit: the strip pages to it and it glows once.
void Selection_Script::greet_new_cosmetic() {
    int newest = -1;
    const auto all = cosmetics();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (unlocked(engine(), all[i])) newest = static_cast<int>(i);
    if (newest <= engine().store().get(kSeenKey)) return;
    engine().store_key(kSeenKey, newest);
    SceneObject& card = find(all[static_cast<std::size_t>(newest)].hub_button);
    start_routine("glow", glow(card, page_of(card.local_position().x)));
}

Routine Selection_Script::glow(SceneObject& card, float page) {
    co_await wait(kPageAfter);
    SceneObject& strip = find("Container");
    if (strip.local_position().x != page) {
        move_local_x(strip, page, kStepTime);  // ends exactly on the page, so next and back still work
        co_await wait(kStepTime);
    }
    SceneObject& halo = find("Unlock_Glow");
    halo.set_parent(&card);
    halo.set_local_position({0, 0, 0});
    halo.sprite_renderer().enabled = true;
    find("Unlock_Sound").audio_source().play();
    fade(halo, 1, kGlowSeconds).loops(2, Loop::Yoyo);
    scale(card, {1.08f, 1.08f}, kGlowSeconds).loops(2, Loop::Yoyo);
    co_await wait(2 * kGlowSeconds);
    halo.sprite_renderer().enabled = false;
}

// A tap on a locked card reaches no button; the player wiggles it, and it says "not yet".
void Selection_Script::answer_locked_taps() {
    Input::Refusal r = engine().input().refusal();
    if (r.count == refusals_seen_) return;
    refusals_seen_ = r.count;
    for (const Cosmetic& c : cosmetics())
        if (r.object && r.object->name() == c.hub_button) find("Locked_Sound").audio_source().play();
}

void Selection_Script::dim_dead_arrows() {
    float x = find("Container").local_position().x;
    constexpr Color kLit{1, 1, 1, 1}, kDead{0.75f, 0.75f, 0.75f, 0.45f};
    find("Back_Button").sprite_renderer().color = x == kPage1 ? kDead : kLit;
    find("Next_Button").sprite_renderer().color = x == kPage3 ? kDead : kLit;
}

}  // namespace mk
