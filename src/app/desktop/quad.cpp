#include "app/desktop/quad.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mk {

namespace {
// SDL's software renderer can crash on large textured triangles (a wide backdrop turned a few
// degrees). A turned sprite is drawn as a grid of cells no larger than this, the cells wholly
// outside the view left out; a sprite that is not turned is a plain copy, which has no seams.
constexpr float kMaxCellPixels = 384.0f;
}  // namespace

std::shared_ptr<const Coverage> coverage_of(const SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask || s->w < 1 || s->h < 1) return nullptr;
    auto c = std::make_shared<Coverage>();
    c->cols = (s->w + Coverage::kCell - 1) / Coverage::kCell;
    c->rows = (s->h + Coverage::kCell - 1) / Coverage::kCell;
    c->cells.assign(static_cast<std::size_t>(c->cols) * static_cast<std::size_t>(c->rows), 0);
    // Cell k spans texels [k * w / cols, (k + 1) * w / cols), as the quad's grid divides it. A
    // cell counts the texels two beyond its edges: a pixel near its edge may sample there.
    auto cell = [](int texel, int size, int cells) { return std::clamp(texel * cells / size, 0, cells - 1); };
    std::vector<std::uint8_t> row_cols(static_cast<std::size_t>(c->cols));
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        std::fill(row_cols.begin(), row_cols.end(), 0);
        bool any = false;
        for (int x = 0; x < s->w; ++x)
            if (row[x] & amask) {
                for (int cx = cell(std::max(0, x - 2), s->w, c->cols);
                     cx <= cell(std::min(s->w - 1, x + 2), s->w, c->cols); ++cx)
                    row_cols[static_cast<std::size_t>(cx)] = 1;
                any = true;
            }
        if (!any) continue;
        for (int cy = cell(std::max(0, y - 2), s->h, c->rows);
             cy <= cell(std::min(s->h - 1, y + 2), s->h, c->rows); ++cy)
            for (int cx = 0; cx < c->cols; ++cx)
                c->cells[static_cast<std::size_t>(cy * c->cols + cx)] |=
                    row_cols[static_cast<std::size_t>(cx)];
    }
    return c;
}

std::optional<ScreenBox> screen_box(const GameView& view, const Affine& m, float w, float h, bool flip_x) {
    if (m.m[0][1] != 0 || m.m[1][0] != 0) return std::nullopt;
    float hw = w * 0.5f, hh = h * 0.5f;
    SDL_FPoint a = view.to_pixels(m.apply({-hw, hh, 0})), b = view.to_pixels(m.apply({hw, -hh, 0}));
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return std::nullopt;
    if (a.x == b.x || a.y == b.y) return std::nullopt;
    return ScreenBox{std::fmin(a.x, b.x), std::fmin(a.y, b.y),   std::fmax(a.x, b.x),
                     std::fmax(a.y, b.y), flip_x != (a.x > b.x), a.y > b.y};
}

SDL_Rect unscaled_rect(const ScreenBox& box, int w, int h) {
    float cx = (box.x0 + box.x1) * 0.5f, cy = (box.y0 + box.y1) * 0.5f;
    return {static_cast<int>(std::lround(cx - static_cast<float>(w) * 0.5f)),
            static_cast<int>(std::lround(cy - static_cast<float>(h) * 0.5f)), w, h};
}

void copy_bands(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst,
                const std::vector<SDL_Rect>* bands) {
    if (!bands || bands->empty()) {
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        return;
    }
    for (const SDL_Rect& b : *bands) {
        SDL_Rect to{dst.x + b.x, dst.y + b.y, b.w, b.h};
        SDL_RenderCopy(renderer, texture, &b, &to);
    }
}

void draw_unscaled(SDL_Renderer* renderer, const ScreenBox& box, SDL_Texture* texture, int w, int h,
                   SDL_Color color, const std::vector<SDL_Rect>* bands) {
    if (color.a == 0) return;
    SDL_Rect dst = unscaled_rect(box, w, h);
    bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
    if (tinted) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }
    copy_bands(renderer, texture, dst, bands);
    if (tinted) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

void draw_quad(SDL_Renderer* renderer, const GameView& view, const Affine& m, float w, float h,
               SDL_Texture* texture, SDL_Color color, bool flip_x, const Coverage* coverage) {
    if (color.a == 0) return;
    float hw = w * 0.5f, hh = h * 0.5f;
    if (m.m[0][1] == 0 && m.m[1][0] == 0) {
        auto box = screen_box(view, m, w, h, flip_x);
        if (!box) return;
        SDL_FRect dst{box->x0, box->y0, box->w(), box->h()};
        int flip = SDL_FLIP_NONE;
        if (box->flip_x) flip |= SDL_FLIP_HORIZONTAL;
        if (box->flip_y) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    SDL_FPoint tl = view.to_pixels(m.apply({-hw, hh, 0})), tr = view.to_pixels(m.apply({hw, hh, 0}));
    SDL_FPoint bl = view.to_pixels(m.apply({-hw, -hh, 0}));
    for (SDL_FPoint p : {tl, tr, bl})
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // Only the part of the quad over the view is cut into cells: a sprite scaled far beyond the screen
    // would otherwise make cells (and triangles) of hundreds of thousands of pixels. The quad maps
    // (s, t) in [0, 1]^2 affinely, so the view's corners map back to a range of s and t.
    SDL_Rect r = view.rect();
    float ax = tr.x - tl.x, ay = tr.y - tl.y, bx = bl.x - tl.x, by = bl.y - tl.y;
    float det = ax * by - ay * bx;
    if (!(std::fabs(det) > 1e-6f)) return;  // seen edge on: nothing to draw
    float s0 = 1, s1 = 0, t0 = 1, t1 = 0;
    for (float px : {static_cast<float>(r.x), static_cast<float>(r.x + r.w)})
        for (float py : {static_cast<float>(r.y), static_cast<float>(r.y + r.h)}) {
            float dx = px - tl.x, dy = py - tl.y;
            float s = (dx * by - dy * bx) / det, t = (ax * dy - ay * dx) / det;
            s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
        }
    s0 = std::max(s0, 0.0f), s1 = std::min(s1, 1.0f), t0 = std::max(t0, 0.0f), t1 = std::min(t1, 1.0f);
    if (!(s0 < s1 && t0 < t1)) return;
    float across = std::hypot(ax, ay) * (s1 - s0), down = std::hypot(bx, by) * (t1 - t0);
    // Cells of the texture's grid where something shows; on screen about as large as in the
    // texture, so only for a quad about the view's size.
    bool by_cells = coverage && coverage->cols > 0 && coverage->rows > 0 &&
                    std::hypot(ax, ay) < static_cast<float>(r.w) * 2 &&
                    std::hypot(bx, by) < static_cast<float>(r.h) * 2;
    int nx = std::clamp(static_cast<int>(std::ceil(across / kMaxCellPixels)), 1, 32);
    int ny = std::clamp(static_cast<int>(std::ceil(down / kMaxCellPixels)), 1, 32);
    if (by_cells) {
        // The whole quad in the texture's cells; those outside the view are left out below.
        s0 = 0, s1 = 1, t0 = 0, t1 = 1;
        nx = coverage->cols, ny = coverage->rows;
    }

    // Grid points by bilinear steps along the quad's two edges (the projection is affine).
    auto at = [&](int i, int j) {
        float s = s0 + (s1 - s0) * static_cast<float>(i) / static_cast<float>(nx);
        float t = t0 + (t1 - t0) * static_cast<float>(j) / static_cast<float>(ny);
        SDL_Vertex v;
        v.position = {tl.x + ax * s + bx * t, tl.y + ay * s + by * t};
        v.color = color;
        v.tex_coord = {flip_x ? 1.0f - s : s, t};
        return v;
    };
    auto outside = [&](const SDL_Vertex* c) {
        auto all = [&](auto test) { return test(c[0]) && test(c[1]) && test(c[2]) && test(c[3]); };
        return all([&](const SDL_Vertex& v) { return v.position.x < r.x; }) ||
               all([&](const SDL_Vertex& v) { return v.position.x > r.x + r.w; }) ||
               all([&](const SDL_Vertex& v) { return v.position.y < r.y; }) ||
               all([&](const SDL_Vertex& v) { return v.position.y > r.y + r.h; });
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            if (by_cells && !coverage->cells[static_cast<std::size_t>(j * nx + (flip_x ? nx - 1 - i : i))])
                continue;
            SDL_Vertex c[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            if (outside(c)) continue;
            int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), c, c + 4);
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
    if (vertices.empty()) return;
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace mk
