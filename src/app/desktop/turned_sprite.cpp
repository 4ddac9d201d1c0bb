#include "app/desktop/turned_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace mk {

namespace {

// Texel coordinates step along a row in 32.32 fixed point: exact enough over any row on screen.
constexpr int kFraction = 32;
constexpr double kOne = 4294967296.0;  // 1 << kFraction
// Rows copied together: each band is cut to the columns where its rows show something.
constexpr int kBand = 16;

// The columns [lo, hi) of a row where a + x * d lies in [0, 1).
void inside(double a, double d, int& lo, int& hi) {
    if (d == 0) {
        if (!(a >= 0 && a < 1)) hi = lo;
        return;
    }
    double x0 = -a / d, x1 = (1 - a) / d;  // where the value is 0 and where it is 1
    double first = d > 0 ? std::ceil(x0) : std::floor(x1) + 1;
    double end = d > 0 ? std::ceil(x1) : std::floor(x0) + 1;
    lo = static_cast<int>(std::max<double>(lo, first));
    hi = static_cast<int>(std::min<double>(hi, end));
}

// Pixels from fixed-point `at` stepping by `step` until its whole part leaves [begin, end).
int steps_within(std::int64_t at, std::int64_t step, int begin, int end) {
    if (step > 0) {
        std::int64_t room = (static_cast<std::int64_t>(end) << kFraction) - at;
        return static_cast<int>(std::min<std::int64_t>((room + step - 1) / step, 1 << 30));
    }
    if (step < 0) {
        std::int64_t room = at - (static_cast<std::int64_t>(begin) << kFraction);
        return static_cast<int>(std::min<std::int64_t>(room / -step + 1, 1 << 30));
    }
    return 1 << 30;
}

}  // namespace

bool TurnedSprite::draw(const GameView& view, const Affine& m, float w, float h, const SDL_Surface* pixels,
                        SDL_Color color, bool flip_x, const Coverage* coverage) {
    const SDL_PixelFormat* f = pixels->format;
    if (f->format != format_ || f->BytesPerPixel != 4) return false;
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

    // (s, t) in [0, 1)^2 across the quad, linear along each row; a pixel takes the texel whose
    // centre is nearest, texel centres spread over the quad end to end, as the renderer's
    // triangles sample.
    const int tw = pixels->w, th = pixels->h;
    const double ds = by / static_cast<double>(det), dt = -ay / static_cast<double>(det);
    const double su = flip_x ? -(tw - 1) : (tw - 1), tv = th - 1;
    const std::int64_t du = std::llround(ds * su * kOne), dv = std::llround(dt * tv * kOne);
    // Cells of the texture where nothing shows are skipped (the empty middle of a ring, the
    // corners of a disc); without a coverage the whole texture is one cell.
    const bool by_cells = coverage && coverage->cols > 0 && coverage->rows > 0 &&
                          static_cast<int>(coverage->cells.size()) == coverage->cols * coverage->rows;
    const int cols = by_cells ? coverage->cols : 1, rows = by_cells ? coverage->rows : 1;
    // Cell k spans texels [k * size / cells, (k + 1) * size / cells), as coverage_of divides it.
    cell_of_u_.resize(static_cast<std::size_t>(tw));
    cell_of_v_.resize(static_cast<std::size_t>(th));
    cell_u_.assign(static_cast<std::size_t>(cols) + 1, tw);
    cell_v_.assign(static_cast<std::size_t>(rows) + 1, th);
    for (int u = tw - 1; u >= 0; --u) cell_u_[static_cast<std::size_t>(cell_of_u_[u] = u * cols / tw)] = u;
    for (int t = th - 1; t >= 0; --t) cell_v_[static_cast<std::size_t>(cell_of_v_[t] = t * rows / th)] = t;

    const auto* src = static_cast<const Uint8*>(pixels->pixels);
    const int src_pitch = pixels->pitch;
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    const bool plain_channels = f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 && f->Aloss == 0;
    auto tint = [&](Uint32 p) {
        auto mod = [](Uint32 c, Uint8 by_) { return c * by_ / 255; };
        if (plain_channels)
            return mod((p >> f->Rshift) & 255, color.r) << f->Rshift |
                   mod((p >> f->Gshift) & 255, color.g) << f->Gshift |
                   mod((p >> f->Bshift) & 255, color.b) << f->Bshift |
                   mod((p >> f->Ashift) & 255, color.a) << f->Ashift;
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, f, &r, &g, &b, &a);
        return SDL_MapRGBA(f, static_cast<Uint8>(mod(r, color.r)), static_cast<Uint8>(mod(g, color.g)),
                           static_cast<Uint8>(mod(b, color.b)), static_cast<Uint8>(mod(a, color.a)));
    };

    auto row_of = [&](int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(out) + static_cast<std::ptrdiff_t>(y) * pitch);
    };
    // The columns each row of the band drew, and the columns the band's copy covers.
    int band_lo = shown.w, band_hi = 0, band_y = 0;
    row_lo_.assign(kBand, 0);
    row_hi_.assign(kBand, 0);
    auto finish_band = [&](int end_y) {
        if (band_lo < band_hi) {
            // Columns the copy covers that a row left alone are see-through.
            for (int y = band_y; y < end_y; ++y) {
                Uint32* row = row_of(y);
                int lo = row_lo_[static_cast<std::size_t>(y - band_y)],
                    hi = row_hi_[static_cast<std::size_t>(y - band_y)];
                if (lo >= hi) lo = hi = band_hi;
                std::fill(row + band_lo, row + std::max(band_lo, lo), 0u);
                std::fill(row + std::min(band_hi, std::max(hi, band_lo)), row + band_hi, 0u);
            }
            bands_.push_back({band_lo, band_y, band_hi - band_lo, end_y - band_y});
        }
        band_lo = shown.w, band_hi = 0, band_y = end_y;
    };
    bands_.clear();
    for (int y = 0; y < shown.h; ++y) {
        if (y - band_y == kBand) finish_band(y);
        Uint32* row = row_of(y);
        double dx = shown.x + 0.5 - tl.x, dy = shown.y + y + 0.5 - tl.y;
        double s = (dx * by - dy * bx) / det, t = (ax * dy - ay * dx) / det;
        int lo = 0, hi = shown.w;
        inside(s, ds, lo, hi);
        inside(t, dt, lo, hi);
        std::int64_t u = 0, vv = 0;
        auto at = [&](int x) {
            u = std::llround(((flip_x ? 1 - s : s) * (tw - 1) + 0.5) * kOne) + du * x;
            vv = std::llround((t * (th - 1) + 0.5) * kOne) + dv * x;
        };
        // Rounding may put an end pixel a hair outside the texture: such a pixel is left out.
        auto in_texture = [&](int x) {
            at(x);
            return u >= 0 && (u >> kFraction) < tw && vv >= 0 && (vv >> kFraction) < th;
        };
        while (lo < hi && !in_texture(lo)) ++lo;
        while (lo < hi && !in_texture(hi - 1)) --hi;
        hi = std::max(lo, hi);
        int drawn_lo = hi, drawn_hi = lo;
        if (lo < hi) at(lo);
        for (int x = lo; x < hi;) {
            int cu = cell_of_u_[static_cast<std::size_t>(u >> kFraction)];
            int cv = cell_of_v_[static_cast<std::size_t>(vv >> kFraction)];
            int n = std::min({hi - x,
                              steps_within(u, du, cell_u_[static_cast<std::size_t>(cu)],
                                           cell_u_[static_cast<std::size_t>(cu) + 1]),
                              steps_within(vv, dv, cell_v_[static_cast<std::size_t>(cv)],
                                           cell_v_[static_cast<std::size_t>(cv) + 1])});
            n = std::max(n, 1);
            if (by_cells && !coverage->cells[static_cast<std::size_t>(cv * cols + cu)]) {
                std::fill(row + x, row + x + n, 0u);
            } else {
                drawn_lo = std::min(drawn_lo, x);
                drawn_hi = x + n;
                for (int i = 0; i < n; ++i, u += du, vv += dv) {
                    Uint32 p = reinterpret_cast<const Uint32*>(
                        src + static_cast<std::ptrdiff_t>(vv >> kFraction) * src_pitch)[u >> kFraction];
                    row[x + i] = tinted ? tint(p) : p;
                }
                x += n;
                continue;
            }
            x += n;
            u += du * n, vv += dv * n;
        }
        if (drawn_lo < drawn_hi) {
            // Between the row's first and last drawn pixels every pixel was written.
            std::fill(row + lo, row + drawn_lo, 0u);
            band_lo = std::min(band_lo, drawn_lo), band_hi = std::max(band_hi, drawn_hi);
        }
        row_lo_[static_cast<std::size_t>(y - band_y)] = drawn_lo;
        row_hi_[static_cast<std::size_t>(y - band_y)] = drawn_hi;
    }
    finish_band(shown.h);
    SDL_UnlockTexture(canvas_.get());
    for (const SDL_Rect& b : bands_) {
        SDL_Rect to{shown.x + b.x, shown.y + b.y, b.w, b.h};
        SDL_RenderCopy(renderer_, canvas_.get(), &b, &to);
    }
    return true;
}

}  // namespace mk
