#pragma once
// The plain components a scene object may carry. Behaviours (game code and drag components)
// live in behaviour.h; audio and particles have their own models.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/math.h"

namespace mk {

class SceneObject;

struct SpriteRenderer {
    std::string sprite;  // resource path, "" for none
    bool enabled = true;
    int order = 0;  // sorting order: higher draws in front
    Color color;
    bool flip_x = false;
};

// A UI image draws like a sprite; content keeps its order above the world's.
struct UiImage {
    std::string sprite;
    bool enabled = true;
    int order = 100;
    Color color;
};

struct BoxCollider {
    Vec2 center;
    Vec2 size{1, 1};
    bool enabled = true;
    int order = 0;  // hit-test order for an object that has neither sprite nor image
};

// A line of text drawn from the game's font (words are kept to a minimum: titles, "Ad").
struct TextLabel {
    std::string text;
    float size = 0.5f;  // letter height in world units
    Color color;
    Color outline{0, 0, 0, 0};  // drawn around the letters when its alpha is above 0
    bool enabled = true;
    int order = 0;
};

// An argument of an operation that content calls by name: operations take strings and floats.
using MessageArg = std::variant<std::string, float>;

// A toolkit button: while enabled, a tap sends `message` (with `args`) to the target's behaviour.
struct TapButton {
    std::string message;
    bool enabled = true;
    SceneObject* target = nullptr;  // object whose behaviour receives the message; null = own object
    // The step routine its last tap started: while it runs, the button takes no second tap, so
    // a quick double tap cannot run a step twice.
    std::uint64_t routine = 0;
    std::vector<MessageArg> args = {};
};

}  // namespace mk
