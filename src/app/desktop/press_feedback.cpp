/*
 * Shrinks the object being pressed and shakes one that refused a press, without touching the scene
 * itself. update() reads the input and the clock and stores which objects are affected, their
 * pivots and the current angle; apply() then adjusts a world transform from that. It belongs
 * before the frame's apply() calls, which compare against the stored pointers.
 */
#include "app/desktop/press_feedback.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mk {

namespace {

// Compares addresses without following `object`, so it can be asked about an object already
// destroyed.
bool alive(const Engine& engine, const SceneObject* object) {
    return std::any_of(engine.objects().begin(), engine.objects().end(),
                       [&](const auto& o) { return o.get() == object; });
}

// The transform `about` applied around the world point `pivot`.
Affine around(Vec3 pivot, Quat rotation, Vec3 scale) {
    // Moves the pivot to the origin, applies the change and moves back, so the pivot stays put:
    // around x = 2 at scale 0.9, a point at 3 lands on 2.9.
    return Affine::trs(pivot, rotation, scale) * Affine::trs(Vec3{0, 0, 0} - pivot, {}, {1, 1, 1});
}

}  // namespace

void PressFeedback::update(const Engine& engine) {
    const Input& input = engine.input();
    pressed_ = nullptr;
    if (SceneObject* o = input.pressed(); o && input.down() && o->active()) {
        bool tappable = o->button && o->button->enabled;
        if (tappable || o->has<DragBehaviour>()) {
            pressed_ = o;
            pressed_pivot_ = o->position();
        }
    }

    Input::Refusal refusal = input.refusal();
    // The count is compared, not the object, so a second refusal by the same object starts the
    // shake again.
    if (refusal.count != refusals_seen_) {
        refusals_seen_ = refusal.count;
        if (refusal.object && alive(engine, refusal.object)) {
            wiggling_ = refusal.object;
            wiggle_pivot_ = refusal.object->position();
            wiggle_start_ = engine.time();
        }
    }
    if (wiggling_) {
        double t = engine.time() - wiggle_start_;
        if (t >= kWiggleSeconds || !alive(engine, wiggling_)) {
            wiggling_ = nullptr;
        } else {
            // Three shakes of the head, fading out.
            double phase = t / kWiggleSeconds;
            // The sine makes three full turns as phase goes from 0 to 1. At phase 1/12 it peaks at
            // 1, and the fade leaves 11/12 of kWiggleDegrees.
            wiggle_angle_ =
                kWiggleDegrees * static_cast<float>(std::sin(phase * 6 * std::numbers::pi) * (1 - phase));
        }
    }
}

Affine PressFeedback::apply(const SceneObject& object, const Affine& world) const {
    if (idle()) return world;
    Affine m = world;
    // Parents are checked too, so the children move with a pressed or shaken object. The change is
    // multiplied from the left because the pivots are world points.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (o == pressed_) m = around(pressed_pivot_, {}, {kPressedScale, kPressedScale, 1}) * m;
        if (o == wiggling_) m = around(wiggle_pivot_, Quat::from_euler({0, 0, wiggle_angle_}), {1, 1, 1}) * m;
    }
    return m;
}

}  // namespace mk
