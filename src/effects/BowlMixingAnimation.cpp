/*
 * Steps a sprite through its frames on a repeating timer. StartAnimation launches the loop, which
 * calls Animate after each wait, and Animate shows one frame and starts a flip. Flag blocks a
 * second start until StopAnimation, and counterOfLimit carries on across stops, so a restart
 * resumes at the next frame.
 */
#include "effects/BowlMixingAnimation.h"

#include "effects/Drag.h"
#include "platform/engine.h"

namespace mk {

void BowlMixingAnimation::start() {
    Flag = true;
    counterOfLimit = 0;
    limit = static_cast<int>(animArray.size());
}

void BowlMixingAnimation::StartAnimation() {
    if (!Flag) return;
    start_routine("Animate", repeat_animate(generation_));
    fade(find(NameOfSprite), 1, 0.5);
    Flag = false;
}

Routine BowlMixingAnimation::repeat_animate(int generation) {
    while (true) {
        co_await wait(waitInSeconds);
        // A loop started with 0 ends at its first wake after StopAnimation has made generation_ 1;
        // a restart then runs with 1.
        if (generation != generation_) co_return;
        Animate();
    }
}

void BowlMixingAnimation::Animate() {
    // After the last frame the repeated calls go on doing nothing until stopped.
    if (counterOfLimit >= limit) return;
    find(NameOfSprite).sprite_renderer().sprite = engine().load_sprite(animArray[counterOfLimit]);
    start_routine("layerFlip", layerFlip());
    ++counterOfLimit;
}

Routine BowlMixingAnimation::layerFlip() {
    co_await wait(0.5);
    find(NameOfSprite).sprite_renderer().flip_x = true;
    co_await wait(0.5);
    find(NameOfSprite).sprite_renderer().flip_x = false;
}

void BowlMixingAnimation::ShakeLayer() { start_routine("layerFlip", layerFlip()); }

void BowlMixingAnimation::StopAnimation() {
    ++generation_;
    Flag = true;
}

void BowlMixingAnimation::CompleteAnimation(const std::string& outObj, const std::string& inObj,
                                            float inObjPosX, float inObjPosY, float moveDuration) {
    if (counterOfLimit != limit) return;
    SceneObject& out = find(outObj);
    // Drag puts its object back home on release, which would undo the slide, so it goes first.
    if (Drag* d = out.get<Drag>()) out.remove(*d);
    move_world(out, {20, out.position().y}, moveDuration).delay(2);
    // Starts half a second after the other begins to leave.
    move(find(inObj), {inObjPosX, inObjPosY}, moveDuration).delay(2.5);
}

}  // namespace mk
