#pragma once
// Tweens: one property of one object, from its value when the tween is created to an end value.
//
//   move(find("Kit"), {-0.09f, -1.15f}, 0.3f).ease(Ease::OutBounce);
//   rotate(pointer, {35, 0, -18.36f}, 0.5f).ease(Ease::Linear).loops(-1, Loop::Yoyo).id("ind2_id");
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/math.h"

namespace mk {

class SceneObject;

enum class Ease { Linear, OutQuad, OutBack, InBack, OutBounce };
enum class Loop { Restart, Yoyo };
enum class TweenProperty {
    Position,  // world
    LocalPosition,
    LocalX,
    Rotation,  // world Euler
    LocalRotation,
    Scale,  // local
    ScaleX,
    ScaleY,
    Alpha,       // sprite colour alpha
    ImageAlpha,  // UI image colour alpha
};

float apply_ease(Ease ease, float t);  // t in [0, 1]

struct Tween {
    SceneObject* target = nullptr;
    TweenProperty property = TweenProperty::LocalPosition;
    Vec3 from, to, delta;  // delta is the per-axis shortest turn for rotations
    Ticks start = 0, delay = 0, duration = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 endless
    Loop loop_type = Loop::Restart;
    std::string id;
    bool paused = false;
    Ticks paused_at = 0, paused_total = 0;
    bool finished = false;
    std::function<void()> on_end;  // called once it has finished

    Ticks elapsed(Ticks now) const { return (paused ? paused_at : now) - start - paused_total; }
};

class TweenHandle {
  public:
    explicit TweenHandle(Tween* t) : t_(t) {}
    TweenHandle& ease(Ease e);
    TweenHandle& delay(double seconds);
    TweenHandle& loops(int count, Loop type = Loop::Restart);
    TweenHandle& id(std::string_view id);
    TweenHandle& paused(bool p);
    // A rotation that turns the whole way to its end angle (a full spin to -360) instead of the short way.
    TweenHandle& spin();
    Tween* get() const { return t_; }

  private:
    Tween* t_;  // null for a tween of duration 0, which finished when it was made
};

class Tweens {
  public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    // A tween of duration 0 sets its end value at once.
    TweenHandle create(SceneObject& target, TweenProperty property, Vec3 to, double duration);
    void advance();
    void pause(std::string_view id);
    void play(std::string_view id);
    template <class Keep>
    void remove_unless(Keep keep) {
        std::erase_if(list_, [&](const std::unique_ptr<Tween>& t) { return !keep(*t); });
    }
    bool running_on(const SceneObject& target) const;  // a tween not finished and not paused
    std::size_t size() const { return list_.size(); }
    const std::vector<std::unique_ptr<Tween>>& all() const { return list_; }

    static Vec3 read(const SceneObject& obj, TweenProperty p);
    static void write(SceneObject& obj, TweenProperty p, Vec3 v);

  private:
    void apply(Tween& t, Ticks now);
    const Clock& clock_;
    std::vector<std::unique_ptr<Tween>> list_;
};

// Builders used by game code (2D end points set z to 0).
TweenHandle move(SceneObject& obj, Vec2 to, double duration);  // local position
TweenHandle move_world(SceneObject& obj, Vec2 to, double duration);
TweenHandle move_local_x(SceneObject& obj, float x, double duration);
TweenHandle rotate(SceneObject& obj, Vec3 to, double duration);  // world rotation
TweenHandle rotate_local(SceneObject& obj, Vec3 to, double duration);
TweenHandle scale(SceneObject& obj, Vec2 to, double duration);
TweenHandle scale_x(SceneObject& obj, float x, double duration);
TweenHandle scale_y(SceneObject& obj, float y, double duration);
TweenHandle fade(SceneObject& obj, float alpha, double duration);  // sprite alpha
TweenHandle fade_image(SceneObject& obj, float alpha, double duration);

}  // namespace mk
