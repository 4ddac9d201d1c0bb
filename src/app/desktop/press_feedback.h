#pragma once
// Feedback under the finger, drawn by the player only (the scene's objects never change): a tap
// button or a draggable object under a pressed finger is drawn slightly smaller until the finger
// lifts, and a tap on a disabled button (a locked cosmetic, a step not due yet) gives that
// button a short "not yet" wiggle. Children go with their object.
#include "platform/engine.h"

namespace mk {

class PressFeedback {
  public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr double kWiggleSeconds = 0.45;
    static constexpr float kWiggleDegrees = 9.0f;

    // Once a frame, before drawing: reads what the finger is on.
    void update(const Engine& engine);
    // The world matrix `world` of `object` as the player draws it.
    Affine apply(const SceneObject& object, const Affine& world) const;
    bool idle() const { return !pressed_ && !wiggling_; }

  private:
    const SceneObject* pressed_ = nullptr;
    Vec3 pressed_pivot_;
    const SceneObject* wiggling_ = nullptr;
    Vec3 wiggle_pivot_;
    float wiggle_angle_ = 0;
    double wiggle_start_ = 0;
    int refusals_seen_ = 0;
};

}  // namespace mk
