/*
 * Turns a line of text into a texture plus its size in world units, rasterising only when the
 * cache has no match. A request becomes a whole pixel size, which with the text and both colours
 * forms the cache key; on a miss the font for that size is opened or reused, the fill is drawn
 * over an optional outline, and the result is stored. Failures give an empty result instead of an
 * exception, and a font that cannot be opened turns text off from then on.
 */
#include "app/desktop/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

namespace mk {

TextRenderer::TextRenderer(SDL_Renderer* renderer, bool fonts, std::string font_file)
    : renderer_(renderer), font_file_(std::move(font_file)) {
    std::error_code ec;
    if (!fonts) {
        std::cerr << "makeup_kitchen: SDL_ttf did not start (" << SDL_GetError() << "); text is not drawn\n";
    } else if (!std::filesystem::is_regular_file(font_file_, ec)) {
        std::cerr << "makeup_kitchen: the font " << font_file_
                  << " is missing (Debian package fonts-comic-neue); text is not drawn\n";
    } else {
        available_ = true;
    }
}

TTF_Font* TextRenderer::font(int pixel_size) {
    if (auto it = fonts_.find(pixel_size); it != fonts_.end()) return it->second.get();
    FontPtr f(TTF_OpenFont(font_file_.c_str(), pixel_size));
    if (!f) {
        std::cerr << "makeup_kitchen: cannot open the font " << font_file_ << ": " << TTF_GetError()
                  << "; text is not drawn\n";
        // Later calls to get() stop at their first test, so the message is not repeated each
        // frame.
        available_ = false;
        return nullptr;
    }
    TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    return fonts_.emplace(pixel_size, std::move(f)).first->second.get();
}

TextRenderer::Text TextRenderer::get(const std::string& text, float size, float pixels_per_unit,
                                     SDL_Color fill, SDL_Color outline) {
    // Written as a negated comparison so that NaN is turned away too; a size of zero also ends
    // here, before the division by size at the end.
    if (!available_ || text.empty() || !(size * pixels_per_unit >= 1.0f)) return {};
    // Whole pixel sizes, bucketed like sprite scales above 24 px so a scaling label stays cheap.
    float wanted = size * pixels_per_unit;
    // For example, 30 and 33 wanted pixels both fall in bucket 2 and give 34, so they share one
    // raster.
    int px = wanted <= 24 ? static_cast<int>(std::ceil(wanted))
                          : static_cast<int>(std::ceil(24.0f * bucket_scale(scale_bucket(wanted / 24.0f))));
    px = std::min(px, 1024);
    fill.a = 255;  // the caller fades through the vertex colour
    // An invisible outline loses its colour, so labels differing only in that share a key.
    if (outline.a == 0) outline = {0, 0, 0, 0};
    Key key{text, px, pack(fill), pack(outline)};
    Entry* entry = textures_.find(key);
    if (!entry) {
        TTF_Font* f = font(px);
        if (!f) return {};
        // One raster stays within a texture's side whatever the text: a long label is drawn from a
        // smaller font, stretched, and reported at the size it was asked for.
        int full_w = 0, full_h = 0;
        int drawn_px = px;
        if (TTF_SizeUTF8(f, text.c_str(), &full_w, &full_h) == 0 && std::max(full_w, full_h) > kMaxSide) {
            // A text 8192 pixels wide at px 100 is drawn at 50, and its width and height are
            // doubled again below.
            drawn_px = std::max(1, px * kMaxSide / std::max(full_w, full_h));
            if (!(f = font(drawn_px))) return {};
        }
        SurfacePtr body(TTF_RenderUTF8_Blended(f, text.c_str(), fill));
        if (!body) return {};
        SurfacePtr out;
        if (outline.a > 0) {
            int thickness = std::max(1, static_cast<int>(std::lround(drawn_px * 0.07)));
            TTF_SetFontOutline(f, thickness);
            out.reset(TTF_RenderUTF8_Blended(f, text.c_str(), outline));
            // The outline is a setting of the cached font, so leaving it on would thicken the next
            // text drawn with it.
            TTF_SetFontOutline(f, 0);
            if (out) {
                SDL_SetSurfaceBlendMode(body.get(), SDL_BLENDMODE_BLEND);
                // The outlined raster is larger by the thickness on each side, so the body moves
                // in by that much to sit centred.
                SDL_Rect at{thickness, thickness, body->w, body->h};
                SDL_BlitSurface(body.get(), nullptr, out.get(), &at);
            }
        }
        SDL_Surface* surface = out ? out.get() : body.get();
        TexturePtr t(SDL_CreateTextureFromSurface(renderer_, surface));
        if (!t) return {};
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        int w = surface->w * px / drawn_px, h = surface->h * px / drawn_px;
        entry = &textures_.insert(key, Entry{std::move(t), w, h});
    }
    float unit = static_cast<float>(px) / size;  // texture pixels per world unit
    return {entry->texture.get(), static_cast<float>(entry->w) / unit, static_cast<float>(entry->h) / unit};
}

}  // namespace mk
