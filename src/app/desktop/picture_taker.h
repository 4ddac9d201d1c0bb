#pragma once
// Takes the pictures the game asked for (the vanity's camera) from the frame just drawn: the
// view's pixels under each requested world box, written as a PNG.
#include "app/desktop/game_view.h"
#include "app/desktop/window.h"
#include "platform/engine.h"

namespace mk {

// A picture that cannot be written is a warning naming it; the game plays on.
void take_pictures(Engine& engine, const Window& window, const GameView& view);

}  // namespace mk
