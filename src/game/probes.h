#pragma once
// What the automation may ask of the game's behaviours without knowing their folders: the
// scenario driver's `stir` and `expect OBJ count`.
#include <optional>

#include "platform/behaviour.h"

namespace mk {

// A behaviour that counts the strokes of stirring tools (the making scripts).
class StirCountSource {
  public:
    virtual ~StirCountSource() = default;
    virtual const int* stir_count_for(const SceneObject& tool) const = 0;
};

// A drag component that may keep its object inside a box (a stirring tool's clamp rectangle).
class ClampedDrag : public DragBehaviour {
  public:
    struct Box {
        float x_min, x_max, y_min, y_max;
    };
    // Nullopt when it keeps its object nowhere in particular.
    virtual std::optional<Box> clamp_box() const = 0;
};

}  // namespace mk
