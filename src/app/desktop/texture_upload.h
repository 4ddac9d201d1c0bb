#pragma once
// Surfaces made into textures the way the software renderer copies fastest: in the target's own
// pixel format (a blit between equal formats takes the vectorised path), and known to be
// opaque or not, so an opaque picture can be copied without blending.
#include <SDL.h>

#include <vector>

#include "app/desktop/sdl_util.h"

namespace mk {

// The 32-bit format with alpha that the renderer takes first (ARGB8888 on most targets).
Uint32 texture_format(SDL_Renderer* renderer);

struct Upload {
    TexturePtr texture;
    int w = 0, h = 0;
    bool opaque = false;          // every pixel has full alpha
    std::vector<SDL_Rect> bands;  // where anything shows (see visible_bands)
};

// Where a picture with see-through margins shows: bands of rows, each cut to the columns where
// any of its pixels shows, so an unscaled copy leaves out most of the empty texels (the software
// renderer blends a see-through texel at the cost of any other). Empty when that leaves out too
// little to be worth the extra copies, or when the picture is opaque.
std::vector<SDL_Rect> visible_bands(const SDL_Surface* surface);

// Converts `surface` to `format`, mirrored when asked, and makes a blended, linearly scaled
// texture of it. Throws std::runtime_error naming `what` when SDL cannot.
Upload upload(SDL_Renderer* renderer, SDL_Surface* surface, Uint32 format, const char* what,
              bool flip_x = false, bool flip_y = false);

// A backdrop whose raster is opaque but for a few seams where two shapes meet (their edges'
// coverage adds up to a little less than full): those pixels are made what blending them over
// the black the view is cleared to gives, so the backdrop can be copied without blending or a
// clear and show the same. Returns false (and changes nothing) when the raster is see-through.
bool flatten_seams(SDL_Surface* surface);

// A texture drawn with its colour: an opaque texture at full alpha is a plain copy.
void set_blend_for(SDL_Texture* texture, bool opaque, SDL_Color color);

}  // namespace mk
