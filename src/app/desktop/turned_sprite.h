#pragma once
// A turned sprite drawn by hand: each screen pixel of the quad takes its nearest texel, written
// into a streaming texture over the quad's box on screen, which is then copied blended. The
// software renderer's textured triangles cost several times more a pixel (the stirring ring and
// the finish's spinning rays turn every frame, so no texture of theirs is ever at rest).
#include <SDL.h>

#include "app/desktop/game_view.h"
#include "app/desktop/sdl_util.h"
#include "platform/math.h"

namespace mk {

class TurnedSprite {
  public:
    TurnedSprite(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}
    // `pixels` (in the format given) as a quad of w x h world units through `m`, tinted by
    // `color`. False when it cannot (the caller draws it as triangles).
    bool draw(const GameView& view, const Affine& m, float w, float h, const SDL_Surface* pixels,
              SDL_Color color, bool flip_x);

  private:
    SDL_Renderer* renderer_;
    Uint32 format_;
    TexturePtr canvas_;
    int canvas_w_ = 0, canvas_h_ = 0;
};

}  // namespace mk
