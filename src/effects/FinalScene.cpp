/*
 * Each call plays the sound and adds another mask copy at depth 0.
 */
#include "effects/FinalScene.h"

#include "platform/engine.h"

namespace mk {

void FinalScene::AddMask(float x, float y) {
    engine().debug_log("Rect Start");
    find("eatingsound").audio_source().play();
    engine().copy(find("DepthMask"), {x, y, 0});
}

}  // namespace mk
