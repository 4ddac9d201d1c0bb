#include "app/desktop/sprite_cache.h"

#include <algorithm>

#include "platform/behaviour.h"

namespace mk {

SpriteCache::SpriteCache(SDL_Renderer* renderer, Resources& resources)
    : renderer_(renderer), resources_(resources) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        max_side_ = std::min({max_side_, info.max_texture_width, info.max_texture_height});
}

void SpriteCache::begin_frame(float pixels_per_unit) {
    if (pixels_per_unit != ppu_) {
        textures_.clear();
        ppu_ = pixels_per_unit;
    }
    textures_.next_frame();
}

const SvgSprite& SpriteCache::svg(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return *it->second;
    auto file = resources_.sprite_file(path);
    if (!file)
        throw ContentError("missing sprite '" + path + "' (no sprites/" + path + ".svg in the content)");
    auto svg = std::make_unique<SvgSprite>(path, *file);
    return *files_.emplace(path, std::move(svg)).first->second;
}

SpriteCache::Sprite SpriteCache::get(const std::string& path, float scale) {
    const SvgSprite& file = svg(path);
    int bucket = scale_bucket(scale);
    auto key = std::make_tuple(path, bucket);
    TexturePtr* texture = textures_.find(key);
    if (!texture) {
        SurfacePtr surface = file.rasterise(ppu_ * bucket_scale(bucket), max_side_);
        TexturePtr t(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!t) throw_sdl("cannot make a texture for sprite '" + path + "'");
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        texture = &textures_.insert(key, std::move(t));
    }
    return {texture->get(), file.world_w(), file.world_h()};
}

}  // namespace mk
