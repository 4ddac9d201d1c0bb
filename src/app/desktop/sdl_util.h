#pragma once
// Small SDL helpers for the desktop player: errors that name what failed, owning pointers,
// and colour conversion.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "platform/math.h"

namespace mk {

// Throws std::runtime_error("WHAT: <SDL_GetError()>").
[[noreturn]] void throw_sdl(const std::string& what);

struct SdlDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlDeleter>;

// `inner` lies wholly inside `outer`, which is not empty.
inline bool rect_contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !SDL_RectEmpty(&outer) && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

// The colour as one number, red highest (a cache key).
inline Uint32 pack(SDL_Color c) {
    return static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 |
           c.a;
}

// Channels clamped to 0..1 (a fade tween may overshoot with OutBack).
SDL_Color to_sdl_color(Color c);

}  // namespace mk
