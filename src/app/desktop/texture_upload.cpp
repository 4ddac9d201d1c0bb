/*
 * Prepares pictures in memory for the renderer: picks a pixel format, converts and mirrors, notes
 * whether a picture is opaque and where it shows, and makes blended, smoothly scaled textures.
 * There are two ways through. upload() does it all in one call, while prepare_pixels() works on
 * the surface alone and leaves the texture to texture_for() and repeated fill_rows() calls, which
 * spread the copying out. The mirroring and opacity helpers read pixels as 32-bit words, so
 * conversion has to come before them.
 */
#include "app/desktop/texture_upload.h"

#include <algorithm>
#include <string>

namespace mk {

// Takes the first packed 32-bit format with alpha in the renderer's own list; ARGB8888 stands in
// when the list has none or the query fails.
Uint32 texture_format(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            Uint32 f = info.texture_formats[i];
            if (SDL_ISPIXELFORMAT_ALPHA(f) && SDL_BITSPERPIXEL(f) == 32 && !SDL_ISPIXELFORMAT_FOURCC(f))
                return f;
        }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool draws_in_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

namespace {

// Works in place on four-byte pixels. With an odd height the middle row stays put: 5 rows swap two
// pairs. Only the pixels of a row are swapped, not the padding up to the pitch.
void mirror(SDL_Surface* s, bool flip_x, bool flip_y) {
    auto* base = static_cast<Uint8*>(s->pixels);
    if (flip_x)
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(base + y * s->pitch);
            std::reverse(row, row + s->w);
        }
    if (flip_y)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(base + y * s->pitch, base + y * s->pitch + s->w * 4,
                             base + (s->h - 1 - y) * s->pitch);
}

// A format without an alpha mask counts as opaque, since the masked test can then never fail.
bool all_opaque(const SDL_Surface* s) {
    Uint32 amask = s->format->Amask;
    const auto* base = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(base + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
    }
    return true;
}

}  // namespace

// Finds, for each strip of 16 rows, the span of columns holding pixels with any alpha. The result
// is empty for small pictures, for formats without four bytes and alpha, when the spans would save
// little, and when nothing shows at all.
std::vector<SDL_Rect> visible_bands(const SDL_Surface* s) {
    constexpr int kBandRows = 16;
    if (s->format->BytesPerPixel != 4 || !s->format->Amask || s->w * s->h < 128 * 128) return {};
    Uint32 amask = s->format->Amask;
    const auto* base = static_cast<const Uint8*>(s->pixels);
    std::vector<SDL_Rect> bands;
    long shown = 0;
    for (int y0 = 0; y0 < s->h; y0 += kBandRows) {
        int y1 = std::min(s->h, y0 + kBandRows), x0 = s->w, x1 = 0;
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(base + y * s->pitch);
            int left = 0, right = s->w;
            while (left < right && !(row[left] & amask)) ++left;
            while (right > left && !(row[right - 1] & amask)) --right;
            if (left < right) x0 = std::min(x0, left), x1 = std::max(x1, right);
        }
        // A strip without a visible pixel still has its starting values, x0 at the width and x1 at
        // 0, and is left out; the gap also keeps the strips around it from joining.
        if (x0 >= x1) continue;
        // A band as wide as the one before it joins it: one copy instead of two.
        if (!bands.empty() && bands.back().y + bands.back().h == y0 && bands.back().x == x0 &&
            bands.back().w == x1 - x0)
            bands.back().h += y1 - y0;
        else
            bands.push_back({x0, y0, x1 - x0, y1 - y0});
        shown += static_cast<long>(x1 - x0) * (y1 - y0);
    }
    // Bands must spare at least a tenth of the area: of 200 by 200 pixels, 36000 covered keeps
    // them and one more drops them.
    if (shown * 10 > static_cast<long>(s->w) * s->h * 9) return {};
    return bands;
}

namespace {

// `surface` in `format`, mirrored as asked: itself when it needs nothing, else a copy kept in `copy`.
SDL_Surface* in_format(SDL_Surface* surface, Uint32 format, const char* what, bool flip_x, bool flip_y,
                       SurfacePtr& copy) {
    // A raster already in the format (from the disk cache) goes as it is, unless mirrored.
    if (surface->format->format == format && !flip_x && !flip_y) return surface;
    // A picture that only needs mirroring is converted as well, because mirror() writes in place
    // and the caller's surface must stay unchanged.
    copy.reset(SDL_ConvertSurfaceFormat(surface, format, 0));
    if (!copy) throw_sdl(std::string("cannot convert the picture of ") + what);
    if (flip_x || flip_y) mirror(copy.get(), flip_x, flip_y);
    return copy.get();
}

void blended_and_smooth(SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
}

}  // namespace

Pixels prepare_pixels(SurfacePtr surface, Uint32 format, const char* what, bool flip_x, bool flip_y) {
    Pixels p;
    SurfacePtr copy;
    in_format(surface.get(), format, what, flip_x, flip_y, copy);
    // An empty copy means the surface already fitted and is passed on; otherwise the original is
    // freed on return.
    p.surface = copy ? std::move(copy) : std::move(surface);
    p.opaque = all_opaque(p.surface.get());
    if (!p.opaque) p.bands = visible_bands(p.surface.get());
    return p;
}

Upload upload(SDL_Renderer* renderer, SDL_Surface* surface, Uint32 format, const char* what, bool flip_x,
              bool flip_y) {
    SurfacePtr copy;
    SDL_Surface* pixels = in_format(surface, format, what, flip_x, flip_y, copy);
    Upload u;
    u.w = pixels->w;
    u.h = pixels->h;
    u.opaque = all_opaque(pixels);
    if (!u.opaque) u.bands = visible_bands(pixels);
    u.texture.reset(SDL_CreateTextureFromSurface(renderer, pixels));
    if (!u.texture) throw_sdl(std::string("cannot make a texture for ") + what);
    blended_and_smooth(u.texture.get());
    return u;
}

// The texture takes the surface's own format, so fill_rows() can hand over the rows unconverted.
// Its contents are undefined until the rows have been filled.
TexturePtr texture_for(SDL_Renderer* renderer, const SDL_Surface* pixels, const char* what) {
    TexturePtr t(
        SDL_CreateTexture(renderer, pixels->format->format, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h));
    if (!t) throw_sdl(std::string("cannot make a texture for ") + what);
    blended_and_smooth(t.get());
    return t;
}

// Copies up to `rows` rows starting at `done` and returns how many it copied, which the caller
// adds to `done`. With 100 rows and 96 done, asking for 16 copies 4, and the next call returns 0.
int fill_rows(SDL_Texture* texture, const SDL_Surface* pixels, int done, int rows) {
    rows = std::min(rows, pixels->h - done);
    if (rows <= 0) return 0;
    SDL_Rect band{0, done, pixels->w, rows};
    // The offset is widened before multiplying, so a large picture does not overflow an int.
    const auto* from =
        static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(done) * pixels->pitch;
    if (SDL_UpdateTexture(texture, &band, from, pixels->pitch) != 0) throw_sdl("cannot fill a texture");
    return rows;
}

// Makes a nearly opaque picture fully opaque by composing its few partial pixels over black. The
// first pass only judges, so a false return leaves the picture untouched; an opaque one returns
// true unchanged.
bool flatten_seams(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || !s->format->Amask) return false;
    const SDL_PixelFormat* f = s->format;
    auto* base = static_cast<Uint8*>(s->pixels);
    long partial = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(base + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 a = (row[x] & f->Amask) >> f->Ashift;
            if (a == 255) continue;
            // The outermost pixels are cut by the picture's edge (a backdrop a little larger than
            // the view, its last column a fraction of a pixel): over black, as a blend gives them.
            bool edge = x == 0 || y == 0 || x == s->w - 1 || y == s->h - 1;
            // Inside the picture, alpha below half is taken as real transparency, which flattening
            // would turn into dark spots.
            if (a < 128 && !edge) return false;
            ++partial;
        }
    }
    // In a picture of 1000 by 1000 pixels, 5000 partial ones still pass.
    if (partial * 200 > static_cast<long>(s->w) * s->h) return false;  // more than half a percent
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], f, &r, &g, &b, &a);
            if (a == 255) continue;
            // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
            auto over_black = [a](Uint8 c) { return static_cast<Uint8>((c * a + 127) / 255); };
            row[x] = SDL_MapRGBA(f, over_black(r), over_black(g), over_black(b), 255);
        }
    }
    return true;
}

// Opaque pixels can be copied without blending only while the colour's alpha is full; a fading
// picture still has to mix with what lies beneath. Only the mode is set here, not the colour.
void set_blend_for(SDL_Texture* texture, bool opaque, SDL_Color color) {
    SDL_SetTextureBlendMode(texture, opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace mk
