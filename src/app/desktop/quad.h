#pragma once
// A textured quad in the world: w x h world units centred on the transform's origin, its four
// corners through the transform and the orthographic camera (z dropped), so a rotation about
// x or y foreshortens it and past 90 degrees shows it flipped.
#include <SDL.h>

#include "app/desktop/game_view.h"
#include "platform/math.h"

namespace mk {

void draw_quad(SDL_Renderer* renderer, const GameView& view, const Affine& transform, float w, float h,
               SDL_Texture* texture, SDL_Color color, bool flip_x = false);

}  // namespace mk
