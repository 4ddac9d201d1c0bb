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
// SDL's software renderer, where what the game composes itself on the CPU beats what the
// renderer does (a GPU's renderer is the other way round).
bool draws_in_software(SDL_Renderer* renderer);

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

// What an upload does before the texture, which any thread may do: the picture in `format`,
// mirrored when asked, and known opaque or where it shows. Throws std::runtime_error naming `what`.
struct Pixels {
    SurfacePtr surface;
    bool opaque = false;
    std::vector<SDL_Rect> bands;
};
Pixels prepare_pixels(SurfacePtr surface, Uint32 format, const char* what, bool flip_x = false,
                      bool flip_y = false);

// Converts `surface` to `format`, mirrored when asked, and makes a blended, linearly scaled
// texture of it. Throws std::runtime_error naming `what` when SDL cannot.
Upload upload(SDL_Renderer* renderer, SDL_Surface* surface, Uint32 format, const char* what,
              bool flip_x = false, bool flip_y = false);

// An empty texture for prepared pixels, filled a band of rows at a time (fill_rows), so a large
// picture goes up over several frames. Throws std::runtime_error naming `what`.
TexturePtr texture_for(SDL_Renderer* renderer, const SDL_Surface* pixels, const char* what);
// Copies up to `rows` more rows of `pixels` into `texture` from row `done`; returns the rows done.
int fill_rows(SDL_Texture* texture, const SDL_Surface* pixels, int done, int rows);

// A backdrop whose raster is opaque but for a few seams where two shapes meet (their edges'
// coverage adds up to a little less than full): those pixels are made what blending them over
// the black the view is cleared to gives, so the backdrop can be copied without blending or a
// clear and show the same. Returns false (and changes nothing) when the raster is see-through.
bool flatten_seams(SDL_Surface* surface);

// A texture drawn with its colour: an opaque texture at full alpha is a plain copy.
void set_blend_for(SDL_Texture* texture, bool opaque, SDL_Color color);

}  // namespace mk
