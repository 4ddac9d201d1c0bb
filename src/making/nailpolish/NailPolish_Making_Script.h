#pragma once
#include <array>
#include <string>

#include "making/Making_Drag.h"
#include "making/stir_counter.h"

namespace mk {

// The nail-polish recipe, the last of the five: a colour jar first, alcohol and a base, stirring,
// and the bowl poured into the nail-polish bottle. No oven; both exits lead to the hub.
class NailPolish_Making_Script : public Behaviour, public StirCountSource {
  public:
    static constexpr std::array<const char*, 6> kJars = {"Green_Color_Jar",  "Pink_Color_Jar",
                                                         "Yellow_Color_Jar", "SkyBlue_Color_Jar",
                                                         "Blue_Color_Jar",   "Purple_Color_Jar"};

    // The stir counter.
    Vec3 lastPos{};
    SceneObject* obj = nullptr;  // the "Spoon", set in the scene
    float threshold = 0.5f;
    bool helper = false;
    int a = 0;

    std::string color_select;  // empty until a colour button is tapped

    void start() override;
    void update() override;
    const int* stir_count_for(const SceneObject& tool) const override { return &tool == obj ? &a : nullptr; }

    // Drop handlers: each receives the object that was dropped.
    void _color_drag(SceneObject& other);
    void _alcohol_drag(SceneObject& alcohol);
    void _base_drag(SceneObject& base);
    void _bowl_drag(SceneObject& bowl);

    // Step routines.
    Routine opening();
    Routine color_wait(SceneObject& other);
    Routine alcohol_wait();
    Routine base_wait();
    Routine spoon_wait();
    Routine bowl_wait();
    Routine next();
    Routine home();
    Routine try_on();  // the vanity, this cosmetic's tool in the hand

    // A colour button's step: its buttons are made from the scene's colours (register.cpp).
    Routine choose_color(const char* bottle, const char* word);

  private:
    // The six colour routines differ only in the jar and the word.
    // Set once a jar is in the bowl: the colour is decided, even while the table is still leaving.
    bool color_poured_ = false;
};

template <>
const DragRules<NailPolish_Making_Script>& drag_rules<NailPolish_Making_Script>();
template <>
const std::vector<StirTable>& stir_tables<NailPolish_Making_Script>();

class NailPolish_Making_Drag : public Making_Drag<NailPolish_Making_Script> {};

}  // namespace mk
