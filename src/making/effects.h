#pragma once
// The small vocabulary of effects that the drop-rule tables and the stirring tools list:
// "hide hint pointer 1", "sprite wax_open", "switch child 2 off", "move Table to (x, y)".
#include <optional>
#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace mk {

struct Effect {
    enum class Kind {
        HideHint,  // hint pointer `n`
        Sprite,    // set `name` on the object's own sprite renderer
        ChildOff,  // child `n` (1-based) deactivated
        ChildOn,
        MoveTo,    // move object `name` to `to` in `seconds`, with `ease` or the default one
        Play,      // audio source on object `name`
        Stop,
        Home,      // back to the home position at once
    };
    Kind kind;
    int n = 0;
    std::string name;
    Vec2 to{};
    double seconds = 0;
    std::optional<Ease> ease = {};

    static Effect hide_hint(int n) { return {Kind::HideHint, n, {}, {}, 0, {}}; }
    static Effect sprite(std::string s) { return {Kind::Sprite, 0, std::move(s), {}, 0, {}}; }
    static Effect child_off(int n) { return {Kind::ChildOff, n, {}, {}, 0, {}}; }
    static Effect child_on(int n) { return {Kind::ChildOn, n, {}, {}, 0, {}}; }
    static Effect move_to(std::string obj, Vec2 to, double s, std::optional<Ease> e = {}) {
        return {Kind::MoveTo, 0, std::move(obj), to, s, e};
    }
    static Effect play(std::string obj) { return {Kind::Play, 0, std::move(obj), {}, 0, {}}; }
    static Effect stop(std::string obj) { return {Kind::Stop, 0, std::move(obj), {}, 0, {}}; }
    static Effect home() { return {Kind::Home, 0, {}, {}, 0, {}}; }
};

using Effects = std::vector<Effect>;

// Applies the effects in order to `obj`; `home` is where a Home effect puts it.
void apply_effects(Behaviour& self, SceneObject& obj, const Effects& effects, Vec3 home);

}  // namespace mk
