#pragma once
// One pointer (a mouse or the first finger), in world units. A second finger is ignored.
// Events queue up between frames; the engine delivers them at the start of a frame:
// presses, then drag callbacks, then releases.
#include <vector>

#include "platform/math.h"

namespace mk {

class Engine;
class SceneObject;

// The orthographic camera of every scene: portrait 9:16, vertical half size 5.
struct Camera {
    static constexpr float kHalfHeight = 5.0f;
    static constexpr float kHalfWidth = 5.0f * 9.0f / 16.0f;  // 2.8125
    // Screen point in a viewport of w x h pixels (origin top left) to world.
    static Vec2 screen_to_world(float sx, float sy, float w, float h) {
        return {(sx / w * 2.0f - 1.0f) * kHalfWidth, (1.0f - sy / h * 2.0f) * kHalfHeight};
    }
};

// The smallest side of a box a finger presses (world units): a tap button's or a drag's collider.
inline constexpr float kMinTouchSide = 0.8f;

class Input {
  public:
    enum class Type { Press, Move, Release };
    struct Event {
        Type type;
        Vec2 world;
        int finger = 0;  // 0 is the pointer; anything else is a second finger
    };

    void press(Vec2 p, int finger = 0) { queue_.push_back({Type::Press, p, finger}); }
    void move(Vec2 p, int finger = 0) { queue_.push_back({Type::Move, p, finger}); }
    void release(Vec2 p, int finger = 0) { queue_.push_back({Type::Release, p, finger}); }

    bool down() const { return down_; }
    Vec2 position() const { return pos_; }
    SceneObject* pressed() const { return pressed_; }
    // Presses of the pointer so far: a tap within one frame still counts as a touch.
    unsigned presses() const { return presses_; }
    // The last tap that landed on a disabled tap button (a locked cosmetic, a step not due yet),
    // for the player's "not yet" wiggle. Counted, so the same button tapped twice wiggles twice.
    // Not traced: it changes nothing in the game.
    struct Refusal {
        const SceneObject* object = nullptr;
        int count = 0;
    };
    Refusal refusal() const { return refusal_; }
    // Multi-touch is always off in this game; the flag only records that it was asked for.
    void set_multi_touch(bool on) { multi_touch_ = on; }
    bool multi_touch() const { return multi_touch_; }
    bool cursor_visible = true;

    // Frame phase 1.
    void process(Engine& engine);
    void reset() {
        queue_.clear();
        down_ = false;
        pressed_ = nullptr;
        refusal_.object = nullptr;
    }

    // The front-most object whose enabled collider contains the point, or null.
    static SceneObject* hit_test(Engine& engine, Vec2 p);
    static bool collider_contains(const SceneObject& obj, Vec2 p);

  private:
    std::vector<Event> queue_;
    bool down_ = false;
    bool multi_touch_ = false;
    Vec2 pos_;
    SceneObject* pressed_ = nullptr;
    unsigned presses_ = 0;
    Refusal refusal_;
};

}  // namespace mk
