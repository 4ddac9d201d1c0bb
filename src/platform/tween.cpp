/*
 * Moves object properties over time. A builder such as move() reaches the engine's Tweens through
 * the object, create() records the start value and the clock time, and the returned handle adjusts
 * the stored tween. Each advance() then works out every running tween's value from the clock
 * alone, not from the previous frame, and writes it to the object. Finished tweens leave the list
 * before their end calls run.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace mk {

// Every curve gives 0 at t = 0 and 1 at t = 1, so a change of ease never moves the end points. In
// between, OutBack rises to about 1.1 and InBack dips to about -0.1, so a tweened value can pass
// its end or start value for a while.
float apply_ease(Ease ease, float t) {
    constexpr float s = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            // Fast first, slow at the end: t = 0.5 already gives 0.75.
            return -t * (t - 2.0f);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBounce: {
            // Four pieces of the same parabola. Each shifts t to the middle of its bounce and adds
            // that bounce's lowest value (0.75, 0.9375, 0.984375), and neighbouring pieces meet at
            // 1, so the curve has no jumps.
            if (t < 1.0f / 2.75f) return 7.5625f * t * t;
            if (t < 2.0f / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        }
    }
    return t;
}

// Like the other setters, does nothing on a null handle, so a chain also works after a tween of
// duration 0. The handle does not own the tween: its pointer dangles once advance() or
// remove_unless() has erased it.
TweenHandle& TweenHandle::ease(Ease e) {
    if (t_) t_->ease = e;
    return *this;
}
TweenHandle& TweenHandle::delay(double seconds) {
    // apply() takes the delay off the elapsed time once, before it counts cycles, so a looping
    // tween waits only before its first cycle.
    if (t_) t_->delay = to_ticks(seconds);
    return *this;
}
TweenHandle& TweenHandle::loops(int count, Loop type) {
    if (t_) {
        t_->loops = count;
        t_->loop_type = type;
    }
    return *this;
}
TweenHandle& TweenHandle::id(std::string_view id) {
    if (t_) t_->id = id;
    return *this;
}
TweenHandle& TweenHandle::paused(bool p) {
    if (t_ && p != t_->paused) {
        if (p) {
            t_->paused = true;
            // Pausing from the start makes elapsed() 0 until play() is called. With start 100 and
            // play() at 160, paused_total becomes 60, and at 170 the tween has run for 10 ticks.
            t_->paused_at = t_->start;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::spin() {
    // Replaces the shortest turn that create() chose: from 0 to -360 the delta becomes -360, a
    // full turn.
    if (t_) t_->delta = t_->to - t_->from;
    return *this;
}

namespace {
bool is_rotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}
}  // namespace

// Properties with a single value travel in x with y and z at 0, so that create() and apply() can
// treat every property as a Vec3. write() takes its value from x in the same way.
Vec3 Tweens::read(const SceneObject& obj, TweenProperty p) {
    auto& o = const_cast<SceneObject&>(obj);
    switch (p) {
        case TweenProperty::Position:
            return obj.position();
        case TweenProperty::LocalPosition:
            return obj.local_position();
        case TweenProperty::LocalX:
            return {obj.local_position().x, 0, 0};
        case TweenProperty::Rotation:
            return obj.rotation();
        case TweenProperty::LocalRotation:
            return obj.local_rotation();
        case TweenProperty::Scale:
            return obj.local_scale();
        case TweenProperty::ScaleX:
            return {obj.local_scale().x, 0, 0};
        case TweenProperty::ScaleY:
            return {obj.local_scale().y, 0, 0};
        case TweenProperty::Alpha:
            return {o.sprite_renderer().color.a, 0, 0};
        case TweenProperty::ImageAlpha:
            return {o.ui_image().color.a, 0, 0};
    }
    return {};
}

void Tweens::write(SceneObject& obj, TweenProperty p, Vec3 v) {
    switch (p) {
        case TweenProperty::Position:
            obj.set_position(v);
            break;
        case TweenProperty::LocalPosition:
            obj.set_local_position(v);
            break;
        case TweenProperty::LocalX: {
            // Y and z are read again at each write, so a tween of x alone keeps whatever else has
            // moved the object meanwhile. ScaleX and ScaleY do the same with the other axes.
            Vec3 l = obj.local_position();
            obj.set_local_position({v.x, l.y, l.z});
            break;
        }
        case TweenProperty::Rotation:
            obj.set_rotation(v);
            break;
        case TweenProperty::LocalRotation:
            obj.set_local_rotation(v);
            break;
        case TweenProperty::Scale:
            obj.set_local_scale(v);
            break;
        case TweenProperty::ScaleX: {
            Vec3 s = obj.local_scale();
            obj.set_local_scale({v.x, s.y, s.z});
            break;
        }
        case TweenProperty::ScaleY: {
            Vec3 s = obj.local_scale();
            obj.set_local_scale({s.x, v.x, s.z});
            break;
        }
        case TweenProperty::Alpha:
            obj.sprite_renderer().color.a = v.x;
            break;
        case TweenProperty::ImageAlpha:
            obj.ui_image().color.a = v.x;
            break;
    }
}

TweenHandle Tweens::create(SceneObject& target, TweenProperty property, Vec3 to, double duration) {
    Vec3 from = read(target, property);  // also checks that the component exists
    // The value is set at once and nothing joins the list, so the null handle offers no tween to
    // give a delay, an id or an on_end.
    if (duration <= 0) {
        write(target, property, to);
        return TweenHandle(nullptr);
    }
    auto t = std::make_unique<Tween>();
    t->target = &target;
    t->property = property;
    t->from = from;
    t->to = to;
    // For a rotation from 350 to 10 the delta is 20, where plain subtraction would turn 340
    // degrees back.
    t->delta = is_rotation(property) ? Vec3{shortest_delta(from.x, to.x), shortest_delta(from.y, to.y),
                                            shortest_delta(from.z, to.z)}
                                     : to - from;
    t->start = clock_.now();
    t->duration = to_ticks(duration);
    // The list holds pointers, so the tween stays at its address when the vector grows and the
    // handle returned below remains good.
    list_.push_back(std::move(t));
    return TweenHandle(list_.back().get());
}

void Tweens::apply(Tween& t, Ticks now) {
    Ticks active = t.elapsed(now) - t.delay;
    // Nothing to write before the first step of time: a tween made this frame would only write
    // back its start value, over what an older tween of the same property moved on.
    if (active <= 0) return;
    bool yoyo = t.loop_type == Loop::Yoyo;
    // A duration of 0 ticks ends here too, which keeps the divisions below from dividing by zero.
    // Negative loops never end, and 0 loops counts as 1. With duration 30 and loops 2 the tween
    // finishes at 60 active ticks.
    if (t.duration <= 0 || (t.loops >= 0 && active >= t.duration * std::max(t.loops, 1))) {
        // Finished: leave exactly the end value (a Yoyo with an even count ends where it began).
        bool back_home = yoyo && t.loops > 0 && t.loops % 2 == 0;
        // Writes the stored end itself and not from + delta: the turn from 350 to 10 ends at 10,
        // not at 370.
        write(*t.target, t.property, back_home ? t.from : t.to);
        t.finished = true;
        return;
    }
    // With duration 40 and 50 active ticks, cycle is 1 and frac is 0.25. Restart eases 0.25 again,
    // while Yoyo is on its way back and eases 0.75.
    Ticks cycle = active / t.duration;
    float frac =
        static_cast<float>(static_cast<double>(active % t.duration) / static_cast<double>(t.duration));
    float p = (yoyo && cycle % 2 == 1) ? apply_ease(t.ease, 1.0f - frac) : apply_ease(t.ease, frac);
    write(*t.target, t.property, t.from + t.delta * p);
}

void Tweens::advance() {
    Ticks now = clock_.now();
    // Index loop: list order is creation order, so the later tween of a property writes last.
    for (std::size_t i = 0; i < list_.size(); ++i) {
        Tween& t = *list_[i];
        if (!t.paused && !t.finished) apply(t, now);
    }
    // Calls made at a tween's end run once the list is settled: they may start tweens of their own.
    std::vector<std::function<void()>> ended;
    // The call is moved out because the erase below destroys the tween that holds it.
    for (const auto& t : list_)
        if (t->finished && t->on_end) ended.push_back(std::move(t->on_end));
    std::erase_if(list_, [](const std::unique_ptr<Tween>& t) { return t->finished; });
    // Runs from the local vector, so a call may add or remove tweens without disturbing this loop.
    // Its own tween is already gone by then and no longer counts in running_on().
    for (const auto& call : ended) call();
}

// Reaches every tween with this id. Those already paused are skipped, since a new paused_at would
// count the time spent paused as running time.
void Tweens::pause(std::string_view id) {
    for (auto& t : list_)
        if (t->id == id && !t->paused) {
            t->paused = true;
            t->paused_at = clock_.now();
        }
}

void Tweens::play(std::string_view id) {
    for (auto& t : list_)
        if (t->id == id && t->paused) {
            // Adding the length of the pause lets elapsed() go on from the value it had when
            // paused, so the object does not jump.
            t->paused_total += clock_.now() - t->paused_at;
            t->paused = false;
        }
}

bool Tweens::running_on(const SceneObject& target) const {
    return std::any_of(list_.begin(), list_.end(), [&](const std::unique_ptr<Tween>& t) {
        // A tween still waiting out its delay counts as running.
        return t->target == &target && !t->paused && !t->finished;
    });
}

namespace {
TweenHandle make(SceneObject& obj, TweenProperty p, Vec3 to, double d) {
    return obj.engine().tweens().create(obj, p, to, d);
}
}  // namespace

TweenHandle move(SceneObject& obj, Vec2 to, double d) {
    return make(obj, TweenProperty::LocalPosition, to, d);
}
TweenHandle move_world(SceneObject& obj, Vec2 to, double d) {
    return make(obj, TweenProperty::Position, to, d);
}
TweenHandle move_local_x(SceneObject& obj, float x, double d) {
    return make(obj, TweenProperty::LocalX, {x, 0, 0}, d);
}
TweenHandle rotate(SceneObject& obj, Vec3 to, double d) { return make(obj, TweenProperty::Rotation, to, d); }
TweenHandle rotate_local(SceneObject& obj, Vec3 to, double d) {
    return make(obj, TweenProperty::LocalRotation, to, d);
}
TweenHandle scale(SceneObject& obj, Vec2 to, double d) { return make(obj, TweenProperty::Scale, to, d); }
TweenHandle scale_x(SceneObject& obj, float x, double d) {
    return make(obj, TweenProperty::ScaleX, {x, 0, 0}, d);
}
TweenHandle scale_y(SceneObject& obj, float y, double d) {
    return make(obj, TweenProperty::ScaleY, {y, 0, 0}, d);
}
TweenHandle fade(SceneObject& obj, float a, double d) {
    return make(obj, TweenProperty::Alpha, {a, 0, 0}, d);
}
TweenHandle fade_image(SceneObject& obj, float a, double d) {
    return make(obj, TweenProperty::ImageAlpha, {a, 0, 0}, d);
}

}  // namespace mk
