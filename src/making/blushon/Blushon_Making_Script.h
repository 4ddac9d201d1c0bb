#pragma once
#include <array>
#include <string>

#include "making/Making_Drag.h"
#include "making/stir_counter.h"

namespace mk {

// The blush-on recipe: wax and glycerine, the oven, two oils, a colour, stirring, the kit.
class Blushon_Making_Script : public Behaviour, public StirCountSource {
  public:
    static constexpr std::array<const char*, 6> kBottles = {"Yellow_Bottle", "Pink_Bottle",  "Red_Bottle",
                                                            "Blue_Bottle",   "Green_Bottle", "Purple_Bottle"};

    // The stir counter.
    Vec3 lastPos{};
    SceneObject* obj = nullptr;  // the "Spoon", set in the scene
    float threshold = 0.5f;
    bool helper = false;
    int a = 0;

    int bowl_turn = 0;  // 0: the bowl goes into the oven; 1: over the kit
    std::string color_select;

    void start() override;
    void update() override;
    const int* stir_count_for(const SceneObject& tool) const override { return &tool == obj ? &a : nullptr; }

    // Drop handlers: each receives the object that was dropped.
    void _wax_drag(SceneObject& wax);
    void _glycerine_drag(SceneObject& glycerine);
    void _bowl_drag(SceneObject& bowl);
    void _olive_oil_drag(SceneObject& olive_oil);
    void _coconut_oil_drag(SceneObject& coconut_oil);
    void _color_drag(SceneObject& other);
    void _bowl_drag2(SceneObject& bowl);

    // Step routines.
    Routine opening();
    Routine wax_wait();
    Routine glycerine_wait();
    Routine oven_door_btn();
    Routine bowl_wait();
    Routine oven_door_btn2();
    Routine oven_btn();
    Routine oven_door_btn3();
    Routine olive_oil_wait();
    Routine coconut_oil_wait();
    Routine color_wait(SceneObject& other);
    Routine spoon_wait();
    Routine kit_close_btn();
    Routine bowl_wait2();
    Routine next();
    Routine home();
    Routine try_on();  // the vanity, this cosmetic's tool in the hand

    // A colour button's step: its buttons are made from the scene's colours (register.cpp).
    Routine choose_color(const char* bottle, const char* word);

  private:
    // Set once a bottle is in the bowl: the colour is decided, even while the table is still leaving.
    bool color_poured_ = false;
};

template <>
const DragRules<Blushon_Making_Script>& drag_rules<Blushon_Making_Script>();
template <>
const std::vector<StirTable>& stir_tables<Blushon_Making_Script>();

class Blushon_Making_Drag : public Making_Drag<Blushon_Making_Script> {};

}  // namespace mk
