#pragma once
#include <array>
#include <string>

#include "making/Making_Drag.h"
#include "making/stir_counter.h"

namespace mk {

// The lipstick recipe: glycerine, olive oil, a colour chosen on a second background, stirring,
// the bowl poured into the lipstick case, and the case baked in the oven.
class Lipstick_Making_Script : public Behaviour, public StirCountSource {
  public:
    static constexpr std::array<const char*, 6> kBottles = {"Blue_Bottle", "SkyBlue_Bottle", "Green_Bottle",
                                                            "Red_Bottle",  "Purple_Bottle",  "Yellow_Bottle"};

    // The stir counter.
    Vec3 lastPos{};
    SceneObject* obj = nullptr;  // the "Spoon", set in the scene
    float threshold = 0.5f;
    bool helper = false;
    int a = 0;

    SceneObject* second_bg = nullptr;  // set in the scene, which starts it inactive
    std::string color_select;

    void start() override;
    void update() override;
    const int* stir_count_for(const SceneObject& tool) const override { return &tool == obj ? &a : nullptr; }

    // In the order of the recipe.
    Routine opening();
    Routine spoon_wait();
    void _glycerine_drag(SceneObject& glycerine);
    Routine glycerine_wait();
    void _olive_oil_drag(SceneObject& olive_oil);
    Routine olive_oil_wait();
    void _color_drag(SceneObject& other);
    Routine color_wait(SceneObject& other);
    void _bowl_drag(SceneObject& bowl);
    Routine bowl_wait();
    Routine oven_door_btn();
    void _lipstick_drag(SceneObject& lipstick);
    Routine lipstick_wait();
    Routine oven_door_btn2();
    Routine oven_btn();
    Routine oven_door_btn3();
    Routine next();
    Routine home();
    Routine try_on();  // the vanity, this cosmetic's tool in the hand

    // A colour button's step: its buttons are made from the scene's colours (register.cpp).
    Routine choose_color(const char* bottle, const char* word);

  private:
    // Set once a bottle is in the bowl: a colour tapped while it pours changes nothing.
    bool color_poured_ = false;
};

template <>
const DragRules<Lipstick_Making_Script>& drag_rules<Lipstick_Making_Script>();
template <>
const std::vector<StirTable>& stir_tables<Lipstick_Making_Script>();

class Lipstick_Making_Drag : public Making_Drag<Lipstick_Making_Script> {};

}  // namespace mk
