#pragma once
// Surfaces made into textures the way the software renderer copies fastest: in the target's own
// pixel format (a blit between equal formats takes the vectorised path), and known to be
// opaque or not, so an opaque picture can be copied without blending.
#include <SDL.h>

#include "app/desktop/sdl_util.h"

namespace mk {

// The 32-bit format with alpha that the renderer takes first (ARGB8888 on most targets).
Uint32 texture_format(SDL_Renderer* renderer);

struct Upload {
    TexturePtr texture;
    int w = 0, h = 0;
    bool opaque = false;  // every pixel has full alpha
};

// Converts `surface` to `format`, mirrored when asked, and makes a blended, linearly scaled
// texture of it. Throws std::runtime_error naming `what` when SDL cannot.
Upload upload(SDL_Renderer* renderer, SDL_Surface* surface, Uint32 format, const char* what,
              bool flip_x = false, bool flip_y = false);

// A texture drawn with its colour: an opaque texture at full alpha is a plain copy.
void set_blend_for(SDL_Texture* texture, bool opaque, SDL_Color color);

}  // namespace mk
