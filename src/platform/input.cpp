#include "platform/input.h"

#include "platform/engine.h"

namespace mk {

bool Input::collider_contains(const SceneObject& obj, Vec2 p) {
    if (!obj.collider || !obj.collider->enabled || obj.collider_removal_pending()) return false;
    const BoxCollider& c = *obj.collider;
    Affine m = obj.world_matrix();
    float hx = c.size.x * 0.5f, hy = c.size.y * 0.5f;
    Vec3 q[4] = {
        m.apply({c.center.x - hx, c.center.y - hy, 0}), m.apply({c.center.x + hx, c.center.y - hy, 0}),
        m.apply({c.center.x + hx, c.center.y + hy, 0}), m.apply({c.center.x - hx, c.center.y + hy, 0})};
    // The projected box is a parallelogram (maybe flipped by a rotation about x or y): the
    // point is inside when it lies on the same side of all four edges.
    int pos = 0, neg = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 a = q[i], b = q[(i + 1) % 4];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0)
            ++pos;
        else if (cross < 0)
            ++neg;
    }
    return pos + neg > 0 && (pos == 0 || neg == 0);
}

SceneObject* Input::hit_test(Engine& engine, Vec2 p) {
    SceneObject* best = nullptr;
    int best_order = 0;
    float best_z = 0;
    for (const auto& o : engine.objects()) {
        if (!o->collider || !o->active() || !collider_contains(*o, p)) continue;
        int order = o->sorting_order();
        float z = o->position().z;
        // Front-most: highest sorting order, then nearest z, then the later one in draw order.
        if (!best || order > best_order || (order == best_order && z < best_z) ||
            (order == best_order && z == best_z && o->load_order() > best->load_order())) {
            best = o.get();
            best_order = order;
            best_z = z;
        }
    }
    return best;
}

namespace {
template <class F>
void for_each_behaviour(SceneObject& obj, F f) {
    // Index loop: a callback may attach a behaviour to the same object.
    for (std::size_t i = 0; i < obj.behaviours().size(); ++i) {
        Behaviour& b = *obj.behaviours()[i];
        if (!b.removed) f(b);
    }
}

void fire_button(Engine& engine, SceneObject& obj) {
    TapButton& button = *obj.button;
    if (button.routine && engine.routines().is_running(button.routine)) return;
    SceneObject& target = button.target ? *button.target : obj;
    engine.trace().event("tap", {{"obj", Trace::str(obj.name())}, {"message", Trace::str(button.message)}});
    std::string message = button.message;  // the handler may change them
    std::vector<MessageArg> args = button.args;
    for (const auto& b : target.behaviours()) {
        if (b->removed) continue;
        if (std::optional<std::uint64_t> routine = b->send(message, args)) {
            button.routine = *routine;  // a step routine holds the button while it runs
            return;
        }
    }
    throw ContentError("scene '" + engine.scene_name() + "': tap button on '" + obj.path() + "' sends '" +
                       message + "', which no behaviour on '" + target.path() + "' has");
}
}  // namespace

void Input::process(Engine& engine) {
    std::vector<Event> events;
    events.swap(queue_);
    std::vector<Event> releases;
    for (const Event& e : events) {
        if (e.finger != 0) continue;  // a second finger never starts or moves anything
        switch (e.type) {
            case Type::Press: {
                if (down_) break;
                down_ = true;
                ++presses_;
                pos_ = e.world;
                if (engine.gate().consume_press(e.world) || engine.ads().consume_press(e.world)) {
                    pressed_ = nullptr;
                    break;
                }
                pressed_ = hit_test(engine, e.world);
                if (pressed_) for_each_behaviour(*pressed_, [](Behaviour& b) { b.on_press(); });
                break;
            }
            case Type::Move:
                if (down_) pos_ = e.world;
                break;
            case Type::Release:
                if (down_) releases.push_back(e);
                break;
        }
    }
    if (down_ && pressed_ && pressed_->active())
        for_each_behaviour(*pressed_, [](Behaviour& b) { b.on_drag(); });
    for (const Event& e : releases) {
        if (!down_) break;
        pos_ = e.world;
        down_ = false;
        SceneObject* obj = pressed_;
        pressed_ = nullptr;
        if (!obj) continue;
        // Where the finger came up is decided before the callbacks: one that removes the
        // collider (or moves the object home) does not take back a tap made on it.
        bool over = collider_contains(*obj, e.world);
        for_each_behaviour(*obj, [](Behaviour& b) { b.on_release(); });
        if (!obj->button || !obj->active() || !over) continue;
        if (obj->button->enabled)
            fire_button(engine, *obj);
        else
            refusal_ = {obj, refusal_.count + 1};
    }
}

}  // namespace mk
