#pragma once
// The small vocabulary of effects that the drop-rule tables and the stirring tools list:
// "hide hint pointer 1", "sprite wax_open", "switch child 2 off", "move Table to (x, y)".
// Children count from 0, as SceneObject::child does.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace mk {

struct Effect {
    enum class Kind {
        HideHint,  // hint pointer `n`
        ReshowHint,
        Sprite,    // set `name` on the object's own sprite renderer
        ChildOff,  // child `n` deactivated
        ChildOn,
        ChildSpriteOff,  // child `n`'s sprite renderer disabled
        ChildSpriteOn,
        SpriteOff,  // the sprite renderer of object `name`
        SpriteOn,
        MoveTo,  // move object `name` to `to` in `seconds`, with `ease` or the default one
        Play,    // audio source on object `name`
        Stop,
        Home,    // back to the home position at once
        Custom,  // `run(drag, object)`
    };
    using Action = std::function<void(Behaviour& drag, SceneObject& obj)>;

    Kind kind;
    int n = 0;
    std::string name = {};
    Vec2 to{};
    double seconds = 0;
    std::optional<Ease> ease = {};
    Action run = {};

    static Effect hide_hint(int n) { return {.kind = Kind::HideHint, .n = n}; }
    static Effect reshow_hint(int n) { return {.kind = Kind::ReshowHint, .n = n}; }
    static Effect sprite(std::string path) { return {.kind = Kind::Sprite, .name = std::move(path)}; }
    static Effect child_off(int i) { return {.kind = Kind::ChildOff, .n = i}; }
    static Effect child_on(int i) { return {.kind = Kind::ChildOn, .n = i}; }
    static Effect child_sprite_off(int i) { return {.kind = Kind::ChildSpriteOff, .n = i}; }
    static Effect child_sprite_on(int i) { return {.kind = Kind::ChildSpriteOn, .n = i}; }
    static Effect sprite_off(std::string obj) { return {.kind = Kind::SpriteOff, .name = std::move(obj)}; }
    static Effect sprite_on(std::string obj) { return {.kind = Kind::SpriteOn, .name = std::move(obj)}; }
    static Effect move_to(std::string obj, Vec2 to, double s, std::optional<Ease> e = {}) {
        return {.kind = Kind::MoveTo, .name = std::move(obj), .to = to, .seconds = s, .ease = e};
    }
    static Effect play(std::string obj) { return {.kind = Kind::Play, .name = std::move(obj)}; }
    static Effect stop(std::string obj) { return {.kind = Kind::Stop, .name = std::move(obj)}; }
    static Effect home() { return {.kind = Kind::Home}; }
    static Effect custom(Action run) { return {.kind = Kind::Custom, .run = std::move(run)}; }
};

using Effects = std::vector<Effect>;

// Applies the effects in order to `obj`; `home` is where a Home effect puts it.
void apply_effects(Behaviour& self, SceneObject& obj, const Effects& effects, Vec3 home);

// The names of other objects the effects look up, for the content validator.
struct Needs;
void effect_needs(const Effects& effects, Needs& needs);

}  // namespace mk
