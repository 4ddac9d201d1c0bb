#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/behaviour.h"

namespace mk {

// On every ingredient card: remembers the card the pointer last went down on.
class GetName : public Behaviour {
  public:
    static SceneObject* clickedCardName;
    ~GetName() override {
        if (clickedCardName == &object()) clickedCardName = nullptr;  // never point at a card that is gone
    }
    void on_press() override;
};

// The market: shows the chosen cosmetic's cards; each tap drops one ingredient into the cart;
// a complete group brings "Next", which leads to the making scene.
class Market_Script : public Behaviour {
  public:
    SceneObject* blushon_objects = nullptr;
    SceneObject* eyeshade_objects = nullptr;
    SceneObject* lipstick_objects = nullptr;
    SceneObject* mascara_objects = nullptr;
    SceneObject* nailpolish_objects = nullptr;
    std::vector<SceneObject*> blushon_things, eyeshade_things, lipstick_things, mascara_things,
        nailpolish_things;

    std::int32_t blushon_count = 0, eyeshade_count = 0, lipstick_count = 0, mascara_count = 0,
                 nailpolish_count = 0;
    bool helper = false;

    void start() override;
    void update() override;

    void blushon_btn() { collect(blushon_things, &Market_Script::blushon_wait, "blushon_wait"); }
    void eyeshade_btn() { collect(eyeshade_things, &Market_Script::eyeshade_wait, "eyeshade_wait"); }
    void lipstick_btn() { collect(lipstick_things, &Market_Script::lipstick_wait, "lipstick_wait"); }
    void mascara_btn() { collect(mascara_things, &Market_Script::mascara_wait, "mascara_wait"); }
    void nailpolish_btn() { collect(nailpolish_things, &Market_Script::nailpolish_wait, "nailpolish_wait"); }

    Routine blushon_wait(SceneObject& item) { return land(item, blushon_count); }
    Routine eyeshade_wait(SceneObject& item) { return land(item, eyeshade_count); }
    Routine lipstick_wait(SceneObject& item) { return land(item, lipstick_count); }
    Routine mascara_wait(SceneObject& item) { return land(item, mascara_count); }
    Routine nailpolish_wait(SceneObject& item) { return land(item, nailpolish_count); }

    Routine opening();
    Routine complete();
    Routine next();
    void button_sound();
    void win_sound();

  private:
    // The per-cosmetic fields in the order of the cosmetics table.
    std::array<SceneObject*, 5> groups() const;
    std::array<const std::int32_t*, 5> counts() const;
    using WaitRoutine = Routine (Market_Script::*)(SceneObject&);
    void collect(const std::vector<SceneObject*>& things, WaitRoutine wait_routine, const char* name);
    Routine land(SceneObject& item, std::int32_t& counter);
};

}  // namespace mk
