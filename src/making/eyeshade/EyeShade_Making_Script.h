#pragma once
#include <array>
#include <string>

#include "making/Making_Drag.h"
#include "making/stir_counter.h"

namespace mk {

// The eye-shadow recipe: powder, a colour, stirring with the spoon, the jar, stirring again with
// the stick. The only scene with two stir counters; they run one after the other.
class EyeShade_Making_Script : public Behaviour, public StirCountSource {
  public:
    static constexpr std::array<const char*, 6> kBottles = {"Orange_Bottle", "Blue_Bottle", "Yellow_Bottle",
                                                            "Purple_Bottle", "Red_Bottle",  "Green_Bottle"};

    // The first stir counter: the spoon in the bowl.
    Vec3 lastPos{};
    SceneObject* obj = nullptr;  // the "Spoon", set in the scene
    float threshold = 0.5f;
    bool helper = false;
    int a = 0;
    // The second stir counter: the stick in the jar, with a shorter stroke.
    Vec3 lastPos2{};
    SceneObject* obj2 = nullptr;  // the "Stick", set in the scene
    float threshold2 = 0.3f;
    bool helper2 = false;
    int a2 = 0;

    std::string color_select;

    void start() override;
    void update() override;
    const int* stir_count_for(const SceneObject& tool) const override;

    // Drop handlers: each receives the object that was dropped.
    void _powder_drag(SceneObject& powder);
    void _color_drag_work(SceneObject& other);
    void _bowl_drag(SceneObject& bowl);

    // Step routines.
    Routine opening();
    Routine powder_wait();
    Routine color_wait(SceneObject& other);
    Routine spoon_wait();
    Routine bowl_wait();
    Routine stick_wait();
    Routine next();
    Routine home();
    Routine try_on();  // the vanity, this cosmetic's tool in the hand

    // A colour button's step: its buttons are made from the scene's colours (register.cpp).
    Routine choose_color(const char* bottle, const char* word);

  private:
    // Set once a bottle is in the bowl: the colour is decided, even while the bar is still leaving.
    bool color_poured_ = false;
};

template <>
const DragRules<EyeShade_Making_Script>& drag_rules<EyeShade_Making_Script>();
template <>
const std::vector<StirTable>& stir_tables<EyeShade_Making_Script>();

class EyeShade_Making_Drag : public Making_Drag<EyeShade_Making_Script> {};

}  // namespace mk
