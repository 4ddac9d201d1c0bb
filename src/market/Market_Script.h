#pragma once
#include <cstddef>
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
    // One group of cards for each row of the cosmetics table, in its order; the scene sets them
    // by the row's names ("blushon_objects", "blushon_things"), and the cards send "blushon_btn".
    struct Group {
        SceneObject* objects = nullptr;
        std::vector<SceneObject*> things;
        std::int32_t count = 0;
    };
    std::vector<Group> groups;
    bool helper = false;

    Market_Script();
    void start() override;
    void update() override;

    // The collect handler of the group of row `cosmetic`.
    void collect(std::size_t cosmetic);
    Routine opening();
    Routine complete();
    Routine next();
    void button_sound();
    void win_sound();

  private:
    Routine land(SceneObject& item, std::int32_t& counter);
};

}  // namespace mk
