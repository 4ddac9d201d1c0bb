#pragma once
// Sprite textures by resource path and on-screen scale, rasterised from SVG at the size they
// have on screen at the output's real resolution.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "app/desktop/svg_sprite.h"
#include "app/desktop/texture_cache.h"
#include "platform/resources.h"

namespace mk {

class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, Resources& resources);

    struct Sprite {
        SDL_Texture* texture;
        float world_w, world_h;
    };
    // `scale` is the object's world scale. Throws a ContentError naming a missing or broken sprite.
    Sprite get(const std::string& path, float scale);

    // Once a frame, with the view's pixels per world unit: a new resolution re-rasterises all.
    void begin_frame(float pixels_per_unit);
    std::size_t textures() const { return textures_.size(); }

  private:
    const SvgSprite& svg(const std::string& path);

    SDL_Renderer* renderer_;
    Resources& resources_;
    int max_side_ = 4096;
    float ppu_ = 0;
    std::map<std::string, std::unique_ptr<SvgSprite>, std::less<>> files_;
    TextureCache<std::tuple<std::string, int>, TexturePtr> textures_;
};

}  // namespace mk
