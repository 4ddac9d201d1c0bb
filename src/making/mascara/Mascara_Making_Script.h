#pragma once
#include <optional>
#include <string>
#include <vector>

#include "making/Making_Drag.h"
#include "making/stir_counter.h"

namespace mk {

// One ingredient pour of the mascara: its item, stream, sound and the layers it grows. The
// mascara's pours do not all follow the names of the shared pour (the wax fills three layers,
// the jug pours "Water"), so each lists its own.
struct MascaraPour {
    const char* item;
    const char* particles;
    const char* sound;
    std::vector<const char*> shrinks = {};  // scaled to (0, 0) as the pour starts, before the layers grow
    std::vector<const char*> layers = {};   // grown to (1, 1)
    std::optional<Ease> layer_ease = {};    // the default ease unless given
    double settle = 0.2;                    // wait after the stream stops
    double after_back = 0.2;                // wait after the item has turned back upright
};

// The mascara recipe: coconut oil, butter and wax melted in the oven, water and charcoal,
// stirring, and the tube; the bowl is dragged twice.
class Mascara_Making_Script : public Behaviour, public StirCountSource {
  public:
    // The stir counter.
    Vec3 lastPos{};
    SceneObject* obj = nullptr;  // the "Spoon", set in the scene
    float threshold = 0.5f;
    bool helper = false;
    int a = 0;

    int bowl_count = 0;  // 0: the bowl goes into the oven; 1: over the tube

    void start() override;
    void update() override;
    const int* stir_count_for(const SceneObject& tool) const override { return &tool == obj ? &a : nullptr; }

    // Drop handlers: each receives the object that was dropped.
    void _coconut_oil_drag(SceneObject& coconut_oil);
    void _butter_drag(SceneObject& butter);
    void _wax_drag(SceneObject& wax);
    void _bowl_drag(SceneObject& bowl);
    void _water_jug_drag(SceneObject& water_jug);
    void _charcoal_drag(SceneObject& charcoal_bottle);
    void _bowl_drag2(SceneObject& bowl);

    // Step routines.
    Routine opening();
    Routine coconut_oil_wait();
    Routine butter_wait();
    Routine wax_wait();
    Routine oven_door_btn();
    Routine bowl_wait();
    Routine oven_door_btn2();
    Routine oven_btn();
    Routine oven_door_btn3();
    Routine water_jug_wait();
    Routine charcoal_wait();
    Routine spoon_wait();
    Routine bowl_wait2();
    Routine next();
    Routine home();
    Routine try_on();  // the vanity, this cosmetic's tool in the hand

  private:
    Routine pour_item(const MascaraPour& pour);
};

// The five pours, in the recipe's order (Mascara_pours.cpp).
enum MascaraPourRow { kCoconutOilPour, kButterPour, kWaxPour, kWaterPour, kCharcoalPour };
const std::vector<MascaraPour>& mascara_pours();

template <>
const DragRules<Mascara_Making_Script>& drag_rules<Mascara_Making_Script>();
template <>
const std::vector<StirTable>& stir_tables<Mascara_Making_Script>();

class Mascara_Making_Drag : public Making_Drag<Mascara_Making_Script> {};

}  // namespace mk
