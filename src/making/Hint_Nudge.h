#pragma once
// The hand a child is shown when she is stuck, on the hand sprite of its own object ("Nudge"):
// - stirring that has not counted a stroke for 2 s of moving: the hand swings left and right
//   across the bowl until a stroke counts;
// - no touch for 6 s while a step waits for a drag or a tap: the hand goes from the thing to move
//   to where it goes, or onto the button to tap; it goes at the next touch.
// It never adds a hand where the recipe already shows one (a hint pointer or the stirring ring),
// nor while the parental gate or an advert covers the scene.
#include <optional>

#include "making/stir_counter.h"
#include "platform/behaviour.h"

namespace mk {

class Hint_Nudge : public Behaviour {
  public:
    static constexpr double kStirMiss = 2.0;  // seconds of moving the tool without a stroke
    static constexpr double kIdle = 6.0;      // seconds without a touch

    void start() override;
    void update() override;

    enum class Showing { None, Stir, Idle };
    Showing showing() const { return showing_; }

  private:
    void update_stir(double dt);
    void update_idle(double dt);
    struct Target {
        Vec2 from, to;  // where the hand goes, fingertip to fingertip
        bool drag;
    };
    std::optional<Target> waiting() const;  // what waits for her: a drag, else a tap button
    bool recipe_shows_a_hint() const;
    void show_loop(Vec2 from, Vec2 to, double seconds, Loop loop, Showing why);
    void hide();

    const StirCountSource* counts_ = nullptr;
    Ticks last_ = 0;
    unsigned presses_ = 0;
    double idle_ = 0;
    double stir_miss_ = 0;
    const SceneObject* tool_ = nullptr;
    int tool_count_ = -1;
    Vec3 tool_at_;
    Showing showing_ = Showing::None;
};

}  // namespace mk
