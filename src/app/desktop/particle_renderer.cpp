/*
 * Turns a particle system into a list of dots, each a pixel square with an alpha, and puts them on
 * screen in one of two ways. draw() does the fading and culling, then hands the list to compose()
 * for the software renderer or to copy_each() otherwise. Both take the dot's shape from dot(),
 * which caches one mask per diameter. The canvas texture, the coverage and the tile marks are
 * working space kept between calls to save allocating; compose() sets up the parts it uses each
 * time, and nothing in them carries over.
 */
#include "app/desktop/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/texture_upload.h"

namespace mk {

ParticleRenderer::ParticleRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), format_(texture_format(renderer)), in_software_(draws_in_software(renderer)) {}

const std::vector<Uint8>& ParticleRenderer::dot(int size) {
    if (auto* d = dots_.find(size)) return *d;
    // A bright core that falls off smoothly to a clear edge, `size` pixels across.
    std::vector<Uint8> d(static_cast<std::size_t>(size) * size);
    // For size 4 the centre is 1.5 and the radius 2: pixel (1, 1) is 0.35 of the way out and gets
    // 182, the corner is past the edge and gets 0. Size 1 divides by 0.5, not 0, and gives a
    // single full pixel.
    float c = (static_cast<float>(size) - 1.0f) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float r = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / (c + 0.5f);
            float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            // The smoothstep curve, flat at both ends, so neither the core nor the edge shows a
            // ring.
            d[static_cast<std::size_t>(y) * size + x] =
                static_cast<Uint8>(std::lround(a * a * (3.0f - 2.0f * a) * 255.0f));
        }
    return dots_.insert(size, std::move(d));
}

SDL_Texture* ParticleRenderer::canvas(int w, int h) {
    if (canvas_ && w <= canvas_w_ && h <= canvas_h_) return canvas_.get();
    // Each side only grows: asking for 300 x 100 with a 200 x 200 canvas makes 300 x 200. The old
    // contents are lost, so the caller has to fill what it copies.
    canvas_w_ = std::max(w, canvas_w_);
    canvas_h_ = std::max(h, canvas_h_);
    canvas_.reset(SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, canvas_w_, canvas_h_));
    if (!canvas_) throw_sdl("cannot make the particles' texture");
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_BLEND);
    return canvas_.get();
}

void ParticleRenderer::draw(const ParticleSystem& system, const GameView& view) {
    const auto& particles = system.particles();
    SDL_Color tint = to_sdl_color(system.color);
    if (particles.empty() || tint.a == 0) return;
    std::vector<Dot> dots;
    dots.reserve(particles.size());
    float ppu = view.pixels_per_unit();
    SDL_Rect v = view.rect(), box{0, 0, 0, 0};
    for (const Particle& p : particles) {
        // A life of zero or less counts as one second's worth, which avoids dividing by zero.
        float life = p.life > 0 ? p.life : 1.0f;
        float fade = std::clamp(1.0f - p.age / life, 0.0f, 1.0f);
        // The fade and the material's own alpha, as a tinted copy faded by its alpha gives them.
        int alpha = static_cast<int>(std::lround(fade * 255.0f)) * tint.a / 255;
        // The division above drops fractions, so the faintest dots arrive here as 0 and cost
        // nothing further.
        if (alpha == 0) continue;
        SDL_FPoint centre = view.to_pixels(p.pos);
        // Has to come before the rounding to whole pixels, which has no meaningful result for
        // infinity or NaN.
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
        float size = p.size * kQuadScale * ppu;
        // Written as "not less than" so that a NaN size is refused as well. The limit also bounds
        // the mask, which takes size x size bytes: 16 MiB at 4096.
        if (!(size < 4096.0f)) continue;
        // At least one pixel, so a tiny particle still shows and a mask is never empty.
        int d = std::max(1, static_cast<int>(std::lround(size)));
        SDL_Rect at{static_cast<int>(std::lround(centre.x - static_cast<float>(d) * 0.5f)),
                    static_cast<int>(std::lround(centre.y - static_cast<float>(d) * 0.5f)), d, d};
        SDL_Rect shown;
        if (!SDL_IntersectRect(&at, &v, &shown)) continue;
        // The box grows by the visible part only, so it stays within the view. SDL ignores an
        // empty rectangle in a union, so the starting zeros do not pull the box to the origin.
        SDL_UnionRect(&box, &shown, &box);
        // The square is kept unclipped: its width picks the mask and its corner lines the mask up.
        dots.push_back({at, static_cast<Uint8>(alpha)});
    }
    if (dots.empty()) return;
    if (in_software_)
        compose(dots, box, tint);
    else
        copy_each(dots, tint);
}

void ParticleRenderer::copy_each(const std::vector<Dot>& dots, SDL_Color tint) {
    for (const Dot& d : dots) {
        // Age is not in the key: dots of one size and colour share a texture however faded each
        // is.
        std::tuple<int, std::uint32_t> key{d.at.w, pack(tint)};
        TexturePtr* t = dot_textures_.find(key);
        if (!t) {
            const std::vector<Uint8>& mask = dot(d.at.w);
            SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, d.at.w, d.at.h, 32, format_));
            if (!s) throw_sdl("cannot make a particle dot");
            for (int y = 0; y < d.at.h; ++y)
                for (int x = 0; x < d.at.w; ++x)
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = SDL_MapRGBA(
                        s->format, tint.r, tint.g, tint.b, mask[static_cast<std::size_t>(y) * d.at.w + x]);
            t = &dot_textures_.insert(key, upload(renderer_, s.get(), format_, "a particle dot").texture);
        }
        // Set before each copy because the texture is shared. This alpha already includes the
        // tint's own, which is why the texels hold the mask alone.
        SDL_SetTextureAlphaMod(t->get(), d.alpha);
        SDL_RenderCopy(renderer_, t->get(), nullptr, &d.at);
    }
}

void ParticleRenderer::compose(const std::vector<Dot>& dots, SDL_Rect box, SDL_Color tint) {
    // Only the tiles of the box that some dot touches are composed, filled and copied: confetti
    // spread over the whole screen leaves most of it alone.
    const int cols = (box.w + kTile - 1) / kTile, rows = (box.h + kTile - 1) / kTile;
    // The counts are rounded up, so a box 70 wide has 3 columns, the last only 6 pixels wide.
    touched_.assign(static_cast<std::size_t>(cols) * rows, 0);
    for (const Dot& d : dots) {
        // A dot cut off by the view can start left of the box, hence the clamp. The - 1 makes the
        // last pixel inclusive: a dot over pixels 0 to 31 stays in tile 0.
        int c0 = std::max(0, (d.at.x - box.x) / kTile),
            c1 = std::min(cols - 1, (d.at.x + d.at.w - 1 - box.x) / kTile);
        int r0 = std::max(0, (d.at.y - box.y) / kTile),
            r1 = std::min(rows - 1, (d.at.y + d.at.h - 1 - box.y) / kTile);
        for (int r = r0; r <= r1; ++r)
            std::fill_n(touched_.begin() + r * cols + c0, std::max(0, c1 - c0 + 1), 1);
    }
    // The tiles of a row of tiles, as runs of columns [c0, c1) with no gap between.
    auto runs = [&](int r, auto&& each) {
        for (int c = 0; c < cols;) {
            if (!touched_[static_cast<std::size_t>(r * cols + c)]) {
                ++c;
                continue;
            }
            int c0 = c;
            while (c < cols && touched_[static_cast<std::size_t>(r * cols + c)]) ++c;
            // Cut to the box at its far edges: columns [1, 3) of a box 70 wide give x = 32 and a
            // width of min(70, 96) - 32 = 38.
            SDL_Rect tiles{c0 * kTile, r * kTile, std::min(box.w, c * kTile) - c0 * kTile,
                           std::min(box.h, (r + 1) * kTile) - r * kTile};
            each(tiles);
        }
    };
    // Old values stay after the resize. Only touched tiles are zeroed, which is enough because
    // dots write nowhere else and the later passes skip the other tiles.
    coverage_.resize(static_cast<std::size_t>(box.w) * box.h);
    for (int r = 0; r < rows; ++r)
        runs(r, [&](const SDL_Rect& t) {
            for (int y = t.y; y < t.y + t.h; ++y)
                std::fill_n(coverage_.begin() + static_cast<std::ptrdiff_t>(y) * box.w + t.x, t.w, Uint16{0});
        });
    // Coverage summed as blending sums it: each dot over what lies beneath, a + b - ab.
    for (const Dot& d : dots) {
        const std::vector<Uint8>& mask = dot(d.at.w);
        // Dots were stored unclipped, so they are cut to the box here, and the mask is entered at
        // the matching offset.
        int x0 = std::max(d.at.x, box.x), x1 = std::min(d.at.x + d.at.w, box.x + box.w);
        int y0 = std::max(d.at.y, box.y), y1 = std::min(d.at.y + d.at.h, box.y + box.h);
        for (int y = y0; y < y1; ++y) {
            const Uint8* m = mask.data() + static_cast<std::size_t>(y - d.at.y) * d.at.w + (x0 - d.at.x);
            Uint16* c = coverage_.data() + static_cast<std::size_t>(y - box.y) * box.w + (x0 - box.x);
            for (int x = 0; x < x1 - x0; ++x) {
                unsigned a = (m[x] * d.alpha + 127u) / 255u;
                // Two dots of 128 give 128 + 128 - 64 = 192. The + 127 rounds to the nearest whole
                // number.
                c[x] = static_cast<Uint16>(std::min(255u, a + c[x] - (a * c[x] + 127u) / 255u));
            }
        }
    }
    SDL_Texture* t = canvas(box.w, box.h);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Rect whole{0, 0, box.w, box.h};
    // Tiles no dot touches are left unwritten in the locked pixels, so they must not be copied to
    // the screen.
    if (SDL_LockTexture(t, &whole, &pixels, &pitch) != 0) throw_sdl("cannot fill the particles' texture");
    SDL_PixelFormat* f = SDL_AllocFormat(format_);
    // Packed with alpha 0 so that each pixel's coverage can simply be or-ed into the alpha bits.
    Uint32 rgb = SDL_MapRGBA(f, tint.r, tint.g, tint.b, 0);
    for (int r = 0; r < rows; ++r)
        runs(r, [&](const SDL_Rect& tiles) {
            for (int y = tiles.y; y < tiles.y + tiles.h; ++y) {
                // Stepped by the pitch, as the canvas can be wider than the box; the coverage is
                // exactly box.w wide.
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * pitch);
                const Uint16* c = coverage_.data() + static_cast<std::size_t>(y) * box.w;
                for (int x = tiles.x; x < tiles.x + tiles.w; ++x)
                    row[x] = rgb | (static_cast<Uint32>(c[x]) << f->Ashift);
            }
        });
    SDL_FreeFormat(f);
    SDL_UnlockTexture(t);
    for (int r = 0; r < rows; ++r)
        runs(r, [&](const SDL_Rect& tiles) {
            // The source counts from the box's corner and the target from the output's. Both have
            // the same size, so nothing is scaled.
            SDL_Rect dst{box.x + tiles.x, box.y + tiles.y, tiles.w, tiles.h};
            SDL_RenderCopy(renderer_, t, &tiles, &dst);
        });
}

}  // namespace mk
