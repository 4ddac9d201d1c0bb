#pragma once
// Builds a scene from its JSON file (see docs/content-format.md). Loading is two-phase: the
// whole file is read and checked into a staged scene first, so a broken file changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_object.h"
#include "platform/tween.h"

namespace mk {

class Engine;

struct SceneTweenDef {
    std::string id;
    SceneObject* target = nullptr;
    TweenProperty property = TweenProperty::LocalPosition;
    Vec3 to;
    double duration = 1;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop_type = Loop::Restart;
    bool paused = false;
    bool spin = false;
    // An operation called when the tween ends: `message` with `args` on a behaviour of `call_target`.
    SceneObject* call_target = nullptr;
    std::string message;
    std::vector<MessageArg> args;
};

struct StagedScene {
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> objects;  // load order
    std::vector<SceneTweenDef> tweens;
    std::vector<SceneObject*> play_audio, play_particles;
};

class SceneLoader {
  public:
    explicit SceneLoader(Engine& engine) : engine_(engine) {}
    // Throws a ContentError naming the file and, where it can, the line or the object. The
    // engine's objects are only read (survivors); Engine::adopt makes the result current.
    StagedScene load(const std::string& name);

  private:
    Engine& engine_;
};

bool parse_tween_property(const std::string& s, TweenProperty& out);
bool parse_ease(const std::string& s, Ease& out);

}  // namespace mk
