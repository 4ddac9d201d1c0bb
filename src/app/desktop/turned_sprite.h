#pragma once
// A turned sprite drawn by hand: each screen pixel of the quad takes its nearest texel, written
// into a streaming texture over the quad's box on screen, which is then copied blended. The
// software renderer's textured triangles cost several times more a pixel (the stirring ring and
// the finish's spinning rays turn every frame, so no texture of theirs is ever at rest).
//
// Only what shows costs: each row is cut to where it crosses the quad, texels step along it in
// fixed point, the texture's empty cells (the ring's middle, the corners around the rays) are
// passed over, and the copy is made in bands of rows, each cut to the columns drawn.
#include <SDL.h>

#include <vector>

#include "app/desktop/game_view.h"
#include "app/desktop/quad.h"
#include "app/desktop/sdl_util.h"
#include "platform/math.h"

namespace mk {

class TurnedSprite {
  public:
    TurnedSprite(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}
    // `pixels` (in the format given) as a quad of w x h world units through `m`, tinted by
    // `color`; `coverage` (of `pixels`), where given, tells the cells where nothing shows. False
    // when it cannot (the caller draws it as triangles).
    bool draw(const GameView& view, const Affine& m, float w, float h, const SDL_Surface* pixels,
              SDL_Color color, bool flip_x, const Coverage* coverage = nullptr);

  private:
    SDL_Renderer* renderer_;
    Uint32 format_;
    TexturePtr canvas_;
    int canvas_w_ = 0, canvas_h_ = 0;
    // Kept between frames to save allocating them: the cell of each texel column and row, the
    // first texel of each cell, the columns each row of a band drew, and the bands to copy.
    std::vector<int> cell_of_u_, cell_of_v_, cell_u_, cell_v_, row_lo_, row_hi_;
    std::vector<SDL_Rect> bands_;
};

}  // namespace mk
