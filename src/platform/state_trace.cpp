/*
 * Samples the active objects on a grid of game time and traces what differs from the sample
 * before. after_frame() picks the moment; sample() compares fresh fields_of() results with shown_,
 * then replaces it. Values are compared as encoded text, so a change too small for number() to
 * print is no change.
 */
#include "platform/state_trace.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace mk {

namespace {

// Three decimals: far finer than a changed tween shows, and no noise of the last float bits.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // -0.0004 prints as "-0.000" and is trimmed to "-0"; folding that into "0" keeps a value
    // hovering around zero from counting as changed.
    return s == "-0" ? "0" : s;
}

std::string vec(Vec3 v) { return "[" + number(v.x) + "," + number(v.y) + "," + number(v.z) + "]"; }

}  // namespace

// The interval must come to at least one tick, or the catch-up loop in after_frame() never ends.
StateTrace::StateTrace(Engine& engine, double interval) : engine_(engine), interval_(to_ticks(interval)) {}

void StateTrace::after_frame() {
    // A long frame gives one sample, not several: with an interval of 10 ticks and now at 37,
    // next_ moves from 0 to 40.
    if (!engine_.trace().enabled() || engine_.now() < next_) return;
    while (next_ <= engine_.now()) next_ += interval_;
    sample();
}

StateTrace::Fields StateTrace::fields_of(const SceneObject& o) {
    Fields f;
    f["pos"] = vec(o.local_position());
    f["rot"] = vec(o.local_rotation());
    f["scale"] = vec(o.local_scale());
    if (o.sprite) {
        f["sprite"] = Trace::str(o.sprite->sprite);
        f["alpha"] = number(o.sprite->color.a);
        f["shown"] = Trace::boolean(o.sprite->enabled);
        f["order"] = std::to_string(o.sprite->order);
    } else if (o.image) {
        f["sprite"] = Trace::str(o.image->sprite);
        f["alpha"] = number(o.image->color.a);
        f["shown"] = Trace::boolean(o.image->enabled);
    }
    if (o.collider) f["collider"] = Trace::boolean(o.collider->enabled && !o.collider_removal_pending());
    if (o.button) f["tap"] = o.button->enabled ? Trace::str(o.button->message) : "false";
    if (o.audio) f["playing"] = Trace::boolean(o.audio->is_playing());
    if (o.particles) f["emitting"] = Trace::boolean(o.particles->is_playing());
    if (o.label) f["text"] = Trace::str(o.label->text);
    f["drag"] = Trace::boolean(o.has<DragBehaviour>());
    return f;
}

void StateTrace::sample() {
    // A new scene starts every object afresh.
    if (engine_.scene_loads() != scene_loads_) {
        // Cleared before the comparison, so objects of the old scene get no closing line and a
        // reused address cannot match one of them.
        scene_loads_ = engine_.scene_loads();
        shown_.clear();
    }
    std::vector<Shown> now;
    std::set<const SceneObject*> active;
    for (const auto& o : engine_.objects()) {
        if (!o->active()) continue;
        active.insert(o.get());
        now.push_back({o.get(), o->path(), fields_of(*o)});
    }
    std::map<const SceneObject*, const Shown*> before;
    for (const Shown& s : shown_) before[s.object] = &s;

    // The object may be gone by now, so its pointer serves only as a key and the name comes from
    // the saved copy.
    for (const Shown& s : shown_)
        if (!active.count(s.object))
            engine_.trace().event("state", {{"obj", Trace::str(s.name)}, {"active", "false"}});
    for (const Shown& s : now) {
        auto it = before.find(s.object);
        // Another path at the same address counts as a new object and is written in full.
        const Fields* old = it == before.end() || it->second->name != s.name ? nullptr : &it->second->fields;
        std::vector<Trace::Field> changed{{"obj", Trace::str(s.name)}};
        for (const auto& [k, v] : s.fields) {
            if (old) {
                auto was = old->find(k);
                if (was != old->end() && was->second == v) continue;
            }
            changed.emplace_back(k, v);
        }
        if (changed.size() > 1) engine_.trace().event("state", changed);
    }
    // Comes last because the before map points into shown_.
    shown_ = std::move(now);
}

}  // namespace mk
