#include "app/desktop/turned_sprite.h"

#include <algorithm>
#include <cmath>

namespace mk {

bool TurnedSprite::draw(const GameView& view, const Affine& m, float w, float h, const SDL_Surface* pixels,
                        SDL_Color color, bool flip_x) {
    if (pixels->format->format != format_ || pixels->format->BytesPerPixel != 4) return false;
    float hw = w * 0.5f, hh = h * 0.5f;
    SDL_FPoint tl = view.to_pixels(m.apply({-hw, hh, 0})), tr = view.to_pixels(m.apply({hw, hh, 0}));
    SDL_FPoint bl = view.to_pixels(m.apply({-hw, -hh, 0}));
    SDL_FPoint br{tr.x + bl.x - tl.x, tr.y + bl.y - tl.y};
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (SDL_FPoint p : {tl, tr, bl, br}) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    float ax = tr.x - tl.x, ay = tr.y - tl.y, bx = bl.x - tl.x, by = bl.y - tl.y;
    float det = ax * by - ay * bx;
    if (!(std::fabs(det) > 1e-6f)) return true;  // seen edge on: nothing to draw
    SDL_Rect v = view.rect();
    SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    box.w = static_cast<int>(std::ceil(x1)) - box.x;
    box.h = static_cast<int>(std::ceil(y1)) - box.y;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&box, &v, &shown)) return true;
    if (!canvas_ || shown.w > canvas_w_ || shown.h > canvas_h_) {
        canvas_w_ = std::max(canvas_w_, shown.w);
        canvas_h_ = std::max(canvas_h_, shown.h);
        canvas_.reset(
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, canvas_w_, canvas_h_));
        if (!canvas_) return false;
        SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_BLEND);
    }
    SDL_Rect area{0, 0, shown.w, shown.h};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(canvas_.get(), &area, &out, &pitch) != 0) return false;
    // (s, t) in [0, 1)^2 across the quad, stepped along each row.
    const float ds = by / det, dt = -ay / det;
    const int tw = pixels->w, th = pixels->h;
    const auto* src = static_cast<const Uint8*>(pixels->pixels);
    const SDL_PixelFormat* f = pixels->format;
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    for (int y = 0; y < shown.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(out) + static_cast<std::ptrdiff_t>(y) * pitch);
        float dx = static_cast<float>(shown.x) + 0.5f - tl.x,
              dy = static_cast<float>(shown.y + y) + 0.5f - tl.y;
        float s = (dx * by - dy * bx) / det, t = (ax * dy - ay * dx) / det;
        for (int x = 0; x < shown.w; ++x, s += ds, t += dt) {
            if (!(s >= 0 && s < 1 && t >= 0 && t < 1)) {
                row[x] = 0;
                continue;
            }
            // Texel centres spread over the quad end to end, as the renderer's triangles sample.
            int u = static_cast<int>((flip_x ? 1 - s : s) * static_cast<float>(tw - 1) + 0.5f);
            int v = static_cast<int>(t * static_cast<float>(th - 1) + 0.5f);
            Uint32 p =
                reinterpret_cast<const Uint32*>(src + static_cast<std::ptrdiff_t>(v) * pixels->pitch)[u];
            if (tinted) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(p, f, &r, &g, &b, &a);
                auto mod = [](Uint8 c, Uint8 by_) { return static_cast<Uint8>(c * by_ / 255); };
                p = SDL_MapRGBA(f, mod(r, color.r), mod(g, color.g), mod(b, color.b), mod(a, color.a));
            }
            row[x] = p;
        }
    }
    SDL_UnlockTexture(canvas_.get());
    SDL_RenderCopy(renderer_, canvas_.get(), &area, &shown);
    return true;
}

}  // namespace mk
