/*
 * Keeps one streaming texture per painted object and brings it up to date just before it is drawn.
 * draw() finds the object's layer, makes a texture if the grid's size is new, has update() rewrite
 * what changed, then stretches the texture over the grid's rectangle. A layer's revision and
 * colour say what its texture was last brought up to, and comparing them with the paint decides
 * how much is rewritten. Layers are keyed by the object's address, so clear() must come before a
 * new scene's objects can reuse one.
 */
#include "app/desktop/paint_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/quad.h"

namespace mk {

void PaintRenderer::update(Layer& layer, const PaintLayer& paint, bool all_rows) {
    const CoverageGrid& g = paint.grid;
    // Starts as an empty range; `hi` still at -1 after the loop means no row changed.
    int lo = g.rows(), hi = -1;
    for (int r = 0; r < g.rows(); ++r)
        if (all_rows || g.row_revision(r) > layer.revision) lo = std::min(lo, r), hi = std::max(hi, r);
    layer.revision = g.revision();
    if (hi < 0) return;
    // A texel blends the four cells around it, so a texel of a changed row's neighbours changes too.
    lo = std::max(0, lo - 1);
    hi = std::min(g.rows() - 1, hi + 1);
    // Grid rows count up from the bottom, texture rows down from the top.
    const int k = kTexelsPerCell;
    // With 10 rows and rows 5 to 7 to rewrite at 4 texels a cell, the band starts at (10 - 1 - 7)
    // * 4 = 8 and is 12 texels high.
    SDL_Rect band{0, (g.rows() - 1 - hi) * k, g.cols() * k, (hi - lo + 1) * k};
    void* pixels = nullptr;
    int pitch = 0;
    // Locked pixels are for writing only and may not hold the old picture, so the loops below fill
    // the whole band.
    if (SDL_LockTexture(layer.texture.get(), &band, &pixels, &pitch) != 0) return;
    SDL_Color c = to_sdl_color(paint.color);
    Uint32 rgb = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
    // Beyond the grid's edge the nearest cell is repeated, so the blend below may ask for row or
    // column -1.
    auto cell = [&](int col, int row) -> int {
        col = std::clamp(col, 0, g.cols() - 1);
        row = std::clamp(row, 0, g.rows() - 1);
        return g.value(col, row);
    };
    for (int ty = 0; ty < band.h; ++ty) {
        // Texel centres in cells, from the band's top; cell centres sit at whole numbers + 0.5.
        float gy = static_cast<float>(hi + 1) - (static_cast<float>(ty) + 0.5f) / k - 0.5f;
        // For hi = 7 the first texel row gives gy = 8 - 0.125 - 0.5 = 7.375: row 7 weighs 0.625
        // and row 8 0.375. Floor is needed because gy drops below 0 at the bottom edge, where a
        // cast would round up to 0.
        int r0 = static_cast<int>(std::floor(gy));
        float fy = gy - static_cast<float>(r0);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + ty * pitch);
        for (int tx = 0; tx < band.w; ++tx) {
            float gx = (static_cast<float>(tx) + 0.5f) / k - 0.5f;
            int c0 = static_cast<int>(std::floor(gx));
            float fx = gx - static_cast<float>(c0);
            float v = (cell(c0, r0) * (1 - fx) + cell(c0 + 1, r0) * fx) * (1 - fy) +
                      (cell(c0, r0 + 1) * (1 - fx) + cell(c0 + 1, r0 + 1) * fx) * fy;
            // Coverage goes into the alpha alone; the colour stays at full strength, as SDL's
            // blend mode multiplies it by the alpha itself.
            auto a = static_cast<Uint32>(v * c.a / 255.0f + 0.5f);
            row[tx] = a << 24 | rgb;
        }
    }
    SDL_UnlockTexture(layer.texture.get());
}

void PaintRenderer::draw(const SceneObject& object, const Affine& world, const GameView& view) {
    const PaintLayer& paint = *object.paint;
    const CoverageGrid& g = paint.grid;
    if (g.cols() == 0 || !(paint.color.a > 0)) return;
    Layer& layer = layers_[&object];
    bool fresh = false;
    if (!layer.texture || layer.cols != g.cols() || layer.rows != g.rows()) {
        layer.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STREAMING, g.cols() * kTexelsPerCell,
                                              g.rows() * kTexelsPerCell));
        if (!layer.texture) return;
        SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeLinear);
        layer.cols = g.cols();
        layer.rows = g.rows();
        fresh = true;
    }
    Uint32 rgba = pack(to_sdl_color(paint.color));
    // The colour is written into the texels, so a new one means rewriting all rows even if no cell
    // changed.
    bool recolour = rgba != layer.rgba;
    layer.rgba = rgba;
    if (fresh || recolour || g.revision() != layer.revision) update(layer, paint, fresh || recolour);
    // Checked after the update, so the texture follows the grid even while there is nothing to
    // show.
    if (g.coverage() == 0) return;
    Vec2 size = g.size();
    // The quad is placed by its centre, the grid by its lower corner: origin 1 and size 4 give a
    // centre of 3.
    Vec3 centre{g.origin().x + size.x / 2, g.origin().y + size.y / 2, 0};
    Affine at = world * Affine::trs(centre, Quat{}, {1, 1, 1});
    draw_quad(renderer_, view, at, size.x, size.y, layer.texture.get(), {255, 255, 255, 255});
}

}  // namespace mk
