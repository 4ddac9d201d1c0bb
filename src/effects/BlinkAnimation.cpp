#include "effects/BlinkAnimation.h"

#include "platform/engine.h"

namespace mk {

void BlinkAnimation::statCardAnimation() { start_routine("waitforAnim", waitforAnim()); }

void BlinkAnimation::repeatAnimation(const std::string& name) {
    start_routine("repeatAnimation2", repeatAnimation2(name));
}

Routine BlinkAnimation::waitforAnim() {
    for (const std::string& frame : animArray) {
        co_await wait(time);
        object().sprite_renderer().sprite = engine().load_sprite(frame);
    }
    // Without frames or without time a new cycle would never wait: the book then stays shut.
    if (loop && !animArray.empty() && time > 0) statCardAnimation();
}

Routine BlinkAnimation::repeatAnimation2(std::string name) {
    for (auto frame = animArray.rbegin(); frame != animArray.rend(); ++frame) {
        co_await wait(time);
        find(name).sprite_renderer().sprite = engine().load_sprite(*frame);
    }
}

}  // namespace mk
