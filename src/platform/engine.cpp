/*
 * Runs the game one frame at a time and owns the objects of the current scene. Each step moves the
 * clock, then lets input, starts, updates, tweens and routines run in a fixed order, and does
 * removals and a requested scene change only at the end. A scene change is staged completely
 * before anything old is dropped, then adopted in one go. The object list owns everything; the
 * name index, the start queue, routines and tweens refer into it, so they must be purged or
 * rebuilt whenever objects go.
 */
#include "platform/engine.h"

#include <algorithm>
#include <utility>

#include "platform/build_settings.h"
#include "platform/durable_file.h"
#include "platform/house_ads.h"
#include "platform/scene_loader.h"

namespace mk {

// Members initialise in the order the class declares them, so the clock exists before the trace,
// gate, scheduler and tweens that take it, and the trace before the browser and ads.
Engine::Engine(EngineOptions options, BehaviourRegistry& registry, SettingsStore& store)
    : registry_(registry),
      store_(store),
      trace_(clock_),
      resources_(std::move(options.content_roots)),
      random_(options.seed),
      browser_(trace_),
      ads_(std::make_unique<HouseAds>(store, trace_)),
      gate_(options.seed, trace_, clock_),
      scheduler_(clock_),
      tweens_(clock_) {
    gate_.set_enabled(build::kParentalGate);
}

Engine::~Engine() {
    // Routines first: their frames may refer to objects and behaviours.
    scheduler_.stop_all();
    pending_start_.clear();
    objects_.clear();
}

// Several objects may share a name. The list under a name keeps the order of objects_, so the
// first active entry wins and inactive ones are passed over.
SceneObject* Engine::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    if (it == by_name_.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (o->active()) return o;
    return nullptr;
}

SceneObject* Engine::find_any(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() || it->second.empty() ? nullptr : it->second.front();
}

// An object that exists but is inactive counts as missing here and throws.
SceneObject& Engine::get(std::string_view name) const {
    if (SceneObject* o = find(name)) return *o;
    throw ContentError("scene '" + scene_ + "': no active object named '" + std::string(name) + "'");
}

// The result refers to the caller's own argument, so it is valid only as long as that string is.
const std::string& Engine::load_sprite(const std::string& path) {
    if (!resources_.has_sprite(path))
        throw ContentError("scene '" + scene_ + "': missing sprite '" + path + "'");
    return path;
}

void Engine::debug_log(const std::string& line) {
    if (debug_sink_) debug_sink_(line);
}

void Engine::warn(const std::string& text) {
    trace_.event("warning", {{"text", Trace::str(text)}});
    if (error_sink_) error_sink_(text);
}

void Engine::store_key(const std::string& key, int value) {
    store_.set(key, value);
    trace_.event("key", {{"key", Trace::str(key)}, {"value", Trace::num(value)}});
}

// The object lives on the heap, so the returned reference stays good when objects_ grows. It can
// be found by name at once, without a reindex.
SceneObject& Engine::spawn(const std::string& name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, name);
    SceneObject& o = *obj;
    o.set_load_order(next_load_order_++);
    if (parent) o.set_parent(parent);
    objects_.push_back(std::move(obj));
    by_name_[name].push_back(&o);
    return o;
}

// The copy hangs from the same parent as the original. The lambda receives itself as an argument
// because it cannot otherwise recurse.
SceneObject& Engine::copy(const SceneObject& original, Vec3 at) {
    auto clone = [this](const SceneObject& from, SceneObject* parent, auto& self) -> SceneObject& {
        SceneObject& o = spawn(from.name(), parent);
        o.set_active(from.active_self());
        o.set_local_position(from.local_position());
        o.set_local_rotation(from.local_rotation());
        o.set_local_scale(from.local_scale());
        o.sprite = from.sprite;
        o.image = from.image;
        o.label = from.label;
        o.collider = from.collider;
        o.button = from.button;
        o.audio = from.audio;
        o.particles = from.particles;
        if (o.audio) o.audio->bind(&o);
        // The multiplier is odd, so different counters give different seeds modulo 2^64: copied
        // particles do not repeat the original's seed.
        if (o.particles) o.particles->bind(&o, next_seed_++ * 0x9E3779B97F4A7C15ull);
        // Each child's copy hangs from the new object, not from the one whose children are being
        // walked.
        for (const SceneObject* c : from.children()) self(*c, &o, self);
        return o;
    };
    SceneObject& o = clone(original, original.parent(), clone);
    o.set_position(at);
    o.set_rotation({0, 0, 0});
    return o;
}

// Both places hold bare pointers, which must not outlive the behaviour.
void Engine::destroyed_behaviour(Behaviour& b) {
    scheduler_.stop_owned_by(&b);
    std::erase(pending_start_, &b);
}

// --- scenes ------------------------------------------------------------------------------

void Engine::load_scene(std::string name) {
    // Only a request: when asked twice in a frame, the later name replaces the earlier.
    requested_scene_ = std::move(name);
    load_requested_ = true;
}

void Engine::load_scene_now(const std::string& name) { swap_scene(name); }

void Engine::swap_scene(const std::string& name) {
    // Build the new scene first: a broken file leaves the current scene as it was.
    adopt(SceneLoader(*this).load(name));
}

void Engine::adopt(StagedScene&& staged) {
    // An object survives if it or any ancestor is marked, so a whole subtree stays together.
    auto survives = [](const SceneObject* o) {
        for (; o; o = o->parent())
            if (o->survives()) return true;
        return false;
    };
    // A routine without an owner is always stopped, as nothing ties it to a surviving object.
    scheduler_.stop_unless([&](const Behaviour* owner) { return owner && survives(&owner->object()); });
    tweens_.remove_unless([&](const Tween& t) { return survives(t.target); });
    input_.reset();
    gate_.cancel();  // its link belonged to the scene that asked
    std::erase_if(pending_start_, [&](Behaviour* b) { return !survives(&b->object()); });
    // Children go before their parents so no object outlives the one it hangs from.
    std::vector<std::unique_ptr<SceneObject>> kept;
    // Moving a survivor out leaves a null slot, which the reverse pass below resets harmlessly.
    for (auto& o : objects_)
        if (survives(o.get())) kept.push_back(std::move(o));
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) it->reset();
    objects_ = std::move(kept);

    scene_ = staged.name;
    ++scene_loads_;
    expected_.clear();
    // The scene's event first: sounds that play as it starts belong to it.
    trace_.event("scene", {{"name", Trace::str(scene_)}});
    std::vector<Behaviour*> behaviours;
    for (auto& o : staged.objects) {
        // Numbering continues across scenes: if the first scene's five objects took 0 to 4, the
        // next one's begin at 5, after the survivors.
        o->set_load_order(next_load_order_++);
        if (o->particles) o->particles->bind(o.get(), next_seed_++ * 0x9E3779B97F4A7C15ull);
        if (o->audio) o->audio->bind(o.get());
        for (const auto& b : o->behaviours()) behaviours.push_back(b.get());
        objects_.push_back(std::move(o));
    }
    // Queued only once every object is in objects_, so a start can look up any object of its
    // scene.
    for (Behaviour* b : behaviours) queue_start(*b);
    for (const auto& t : staged.tweens) {
        TweenHandle h = tweens_.create(*t.target, t.property, t.to, t.duration);
        h.ease(t.ease).loops(t.loops, t.loop_type).id(t.id).paused(t.paused);
        if (t.spin) h.spin();
        if (t.call_target) {
            // The operation the tween calls when it ends, checked when the scene was read.
            auto call = [target = t.call_target, message = t.message, args = t.args] {
                for (const auto& b : target->behaviours())
                    if (!b->removed && b->send(message, args)) return;
            };
            // With no live tween behind the handle, no end would ever be reported, so the
            // operation runs straight away.
            if (h.get())
                h.get()->on_end = std::move(call);
            else
                call();
        }
    }
    for (SceneObject* o : staged.play_audio) o->audio->play();
    for (SceneObject* o : staged.play_particles) o->particles->play();
    reindex();
}

void Engine::reindex() {
    by_name_.clear();
    for (const auto& o : objects_) by_name_[o->name()].push_back(o.get());
}

// --- the frame ---------------------------------------------------------------------------

void Engine::step(Ticks dt) {
    clock_.advance(dt);  // the one place the time moves
    // Ahead of input, so behaviours reacting to a press ask the ads with this frame's time.
    ads_->update(clock_.now());
    for (const DurableWriteFailure& f : take_durable_write_failures()) {
        if (f.file == store_.file())
            store_.write_failed(f.message);
        else
            warn(f.message);
    }

    input_.process(*this);    // 1
    start_pending();          // 2
    update_all();             // 3
    tweens_.advance();        // 4
    scheduler_.resume_due();  // 5
    end_of_frame(dt);         // 6
    ++frame_;
}

void Engine::start_pending() {
    // Behaviours of inactive objects wait until their object is active.
    std::vector<Behaviour*> starting;
    std::vector<Behaviour*> later;
    for (Behaviour* b : pending_start_) {
        if (b->removed) continue;
        (b->object().active() ? starting : later).push_back(b);
    }
    // The queue is replaced before any start() runs: behaviours queued by a start() land in it and
    // wait for the next call.
    pending_start_ = std::move(later);
    for (Behaviour* b : starting) {
        // Checked again because an earlier start() in this loop may have removed this one; the
        // started flag also covers a behaviour queued twice.
        if (b->removed || b->started) continue;
        b->started = true;
        b->start();
    }
}

void Engine::update_all() {
    // Indexed, with the size read anew each time: an update may spawn objects, and growing the
    // vector would invalidate iterators.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& o = *objects_[i];
        // Most objects have no behaviour: asked first, that spares them the walk up their parents.
        if (o.behaviours().empty() || !o.active()) continue;
        for (std::size_t j = 0; j < o.behaviours().size(); ++j) {
            Behaviour& b = *o.behaviours()[j];
            // A behaviour attached during this pass is not started yet, so its first update comes
            // after its start.
            if (b.started && !b.removed) b.update();
        }
    }
}

void Engine::end_of_frame(Ticks dt) {
    // Read and cleared before flushing, so a removal noted during the flush is kept for the next
    // frame.
    const bool flush = std::exchange(removals_pending_, false);
    for (const auto& o : objects_) {
        if (flush) o->flush_removals();
        if (o->audio) o->audio->advance(dt);
        if (o->particles) o->particles->advance(dt);
    }
    if (load_requested_) {
        // Cleared before the swap, so a failed load is not retried every frame, and a load
        // requested by a start() below stays for the end of the next frame.
        load_requested_ = false;
        std::string name = std::move(requested_scene_);
        try {
            swap_scene(name);
        } catch (const ContentError& e) {
            // Staying put would leave the player on a screen that waits for this scene for ever.
            throw SceneLoadError(name, e.what());
        }
        // The new scene starts before anything draws it: no frame shows its content as the
        // file has it before its start has set it up (the hub's music switch, its locks).
        start_pending();
    }
}

}  // namespace mk
