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
        available_ = false;
        return nullptr;
    }
    TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
    return fonts_.emplace(pixel_size, std::move(f)).first->second.get();
}

TextRenderer::Text TextRenderer::get(const std::string& text, float size, float pixels_per_unit,
                                     SDL_Color fill, SDL_Color outline) {
    if (!available_ || text.empty() || !(size * pixels_per_unit >= 1.0f)) return {};
    // Whole pixel sizes, bucketed like sprite scales above 24 px so a scaling label stays cheap.
    float wanted = size * pixels_per_unit;
    int px = wanted <= 24 ? static_cast<int>(std::ceil(wanted))
                          : static_cast<int>(std::ceil(24.0f * bucket_scale(scale_bucket(wanted / 24.0f))));
    px = std::min(px, 1024);
    fill.a = 255;  // the caller fades through the vertex colour
    if (outline.a == 0) outline = {0, 0, 0, 0};
    Key key{text, px, pack(fill), pack(outline)};
    Entry* entry = textures_.find(key);
    if (!entry) {
        TTF_Font* f = font(px);
        if (!f) return {};
        SurfacePtr body(TTF_RenderUTF8_Blended(f, text.c_str(), fill));
        if (!body) return {};
        SurfacePtr out;
        if (outline.a > 0) {
            int thickness = std::max(1, static_cast<int>(std::lround(px * 0.07)));
            TTF_SetFontOutline(f, thickness);
            out.reset(TTF_RenderUTF8_Blended(f, text.c_str(), outline));
            TTF_SetFontOutline(f, 0);
            if (out) {
                SDL_SetSurfaceBlendMode(body.get(), SDL_BLENDMODE_BLEND);
                SDL_Rect at{thickness, thickness, body->w, body->h};
                SDL_BlitSurface(body.get(), nullptr, out.get(), &at);
            }
        }
        SDL_Surface* surface = out ? out.get() : body.get();
        TexturePtr t(SDL_CreateTextureFromSurface(renderer_, surface));
        if (!t) return {};
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        entry = &textures_.insert(key, Entry{std::move(t), surface->w, surface->h});
    }
    float unit = static_cast<float>(px) / size;  // texture pixels per world unit
    return {entry->texture.get(), static_cast<float>(entry->w) / unit, static_cast<float>(entry->h) / unit};
}

}  // namespace mk
