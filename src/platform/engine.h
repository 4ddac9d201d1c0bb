#pragma once
// The engine: the objects of the current scene (and the surviving ones), the frame loop and
// the services. One per process in the game; tests make their own.
//
// A frame, in order:
//   1. pointer events (press, drag callbacks, release; tap buttons fire on release)
//   2. start of behaviours added since the last frame
//   3. update of every behaviour of active objects, in scene order
//   4. tweens advance
//   5. routines whose wait is due resume, in the order in which they began waiting
//   6. end of frame: deferred removals, audio and particle clocks, a requested scene load,
//      whose behaviours start at once
//   7. (the player draws)
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ads.h"
#include "platform/audio_mix.h"
#include "platform/behaviour.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/parental_gate.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/settings_store.h"
#include "platform/trace.h"
#include "platform/tween.h"

namespace mk {

struct StagedScene;
// A requested scene that could not be loaded; the scene that asked for it stays as it was. The
// frontend decides what a player meets then (the runner ends with a content error).
struct SceneLoadError : ContentError {
    SceneLoadError(std::string scene_name, const std::string& what)
        : ContentError("cannot load scene '" + scene_name + "': " + what), scene(std::move(scene_name)) {}
    std::string scene;
};

struct EngineOptions {
    std::vector<std::filesystem::path> content_roots;
    std::uint64_t seed = 1;
};

class Engine {
  public:
    // The registry lists the behaviour types scene files may name; the store is not owned.
    Engine(EngineOptions options, BehaviourRegistry& registry, SettingsStore& store);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- scenes
    // Loads at once (the first scene, tests). Throws a ContentError on a missing or broken scene.
    void load_scene_now(const std::string& name);
    // Asks for a load at the end of this frame. A scene that is missing or broken makes that
    // frame's step() throw a SceneLoadError; the current scene stays.
    void load_scene(std::string name);
    // Makes a staged scene (SceneLoader::load) the current one: the surviving objects stay, every
    // other object goes with its routines and tweens, and the scene's objects, tweens and first
    // sounds come in. Its behaviours are queued to start: a load asked for by load_scene starts
    // them at once, at the end of that frame, so that no picture shows the scene unstarted.
    void adopt(StagedScene&& staged);
    const std::string& scene_name() const { return scene_; }
    std::uint64_t scene_loads() const { return scene_loads_; }
    // The scenes most likely to load next (the router's target, the title's splash and menu),
    // set by the scene that knows: a hint a player may use to make their pictures ahead. Each
    // scene swap clears it.
    void expect_scene(std::string name) { expected_.push_back(std::move(name)); }
    const std::vector<std::string>& expected_scenes() const { return expected_; }

    // --- the frame
    void step(Ticks dt);
    Ticks now() const { return clock_.now(); }
    double time() const { return clock_.seconds(); }
    std::uint64_t frame() const { return frame_; }

    // --- objects
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // The first active object of that name in load order, surviving objects included.
    SceneObject* find(std::string_view name) const;
    SceneObject& get(std::string_view name) const;       // throws a ContentError naming scene and object
    SceneObject* find_any(std::string_view name) const;  // active or not
    template <class T>
    T* find_behaviour() const {
        for (const auto& o : objects_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    template <class T>
    T& get_behaviour() const {
        if (T* t = find_behaviour<T>()) return *t;
        throw ContentError("scene '" + scene_ + "': no behaviour of the wanted type");
    }
    // Makes an object in the current scene at run time (tests, and copies made by code).
    SceneObject& spawn(const std::string& name, SceneObject* parent = nullptr);
    // A copy of `original` and its children (their components, not their behaviours) in the
    // current scene, standing at world position `at` with no rotation.
    SceneObject& copy(const SceneObject& original, Vec3 at);
    void destroyed_behaviour(Behaviour& b);  // scheduler and pending starts forget it

    // --- resources
    // Checks that the sprite exists and returns its path; throws a ContentError otherwise.
    const std::string& load_sprite(const std::string& path);
    Color load_material(const std::string& path) { return resources_.material_color(path); }
    Resources& resources() { return resources_; }

    // --- subsystems and services
    Scheduler& routines() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Trace& trace() { return trace_; }
    Random& random() { return random_; }
    Browser& browser() { return browser_; }
    SettingsStore& store() { return store_; }
    Ads& ads() { return *ads_; }
    ParentalGate& gate() { return gate_; }
    // The music and effects volumes the player mixes by.
    MixLevels& mix_levels() { return mix_levels_; }
    Pictures& pictures() { return pictures_; }
    void set_ads(std::unique_ptr<Ads> ads) { ads_ = std::move(ads); }
    BehaviourRegistry& registry() { return registry_; }
    void debug_log(const std::string& line);
    void set_debug_sink(std::function<void(const std::string&)> sink) { debug_sink_ = std::move(sink); }
    // Errors that the game survives (a missing scene) go here as well as into the trace.
    void set_error_sink(std::function<void(const std::string&)> sink) { error_sink_ = std::move(sink); }
    void warn(const std::string& text);

    // Stores a key and reports it in the trace.
    void store_key(const std::string& key, int value);

    // Behaviours attached since the last frame; started in phase 2.
    void queue_start(Behaviour& b) { pending_start_.push_back(&b); }
    // A behaviour or collider was removed: the end of this frame flushes every object.
    void note_removal() { removals_pending_ = true; }

  private:
    void start_pending();
    void update_all();
    void end_of_frame(Ticks dt);
    void swap_scene(const std::string& name);
    void reindex();

    BehaviourRegistry& registry_;
    SettingsStore& store_;
    Clock clock_;  // before everything that reads it
    Trace trace_;
    Resources resources_;
    Random random_;
    Browser browser_;
    std::unique_ptr<Ads> ads_;
    ParentalGate gate_;
    MixLevels mix_levels_;
    Pictures pictures_;
    Scheduler scheduler_;
    Tweens tweens_;
    Input input_;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::unordered_map<std::string, std::vector<SceneObject*>> by_name_;
    std::vector<Behaviour*> pending_start_;
    std::string scene_;
    std::string requested_scene_;
    std::vector<std::string> expected_;
    bool load_requested_ = false;
    bool removals_pending_ = false;
    std::uint64_t scene_loads_ = 0, frame_ = 0, next_seed_ = 1;
    int next_load_order_ = 0;
    std::function<void(const std::string&)> debug_sink_, error_sink_;
};

// Game-code helpers: every tween, sound and lookup names its object.
template <class T>
T& Behaviour::find_behaviour() const {
    return engine().get_behaviour<T>();
}

}  // namespace mk
