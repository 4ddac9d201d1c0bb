#pragma once
// Text in the game's font (Comic Neue Bold) through SDL_ttf, rasterised at its on-screen size
// and cached. Without the font the player still runs: text is simply not drawn.
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "app/desktop/sdl_util.h"
#include "app/desktop/texture_cache.h"

namespace mk {

class TextRenderer {
  public:
    static constexpr const char* kFontFile = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
    // The widest text raster: a longer text is drawn from a smaller font, stretched.
    static constexpr int kMaxSide = 4096;

    // `fonts` is false when SDL_ttf did not start.
    TextRenderer(SDL_Renderer* renderer, bool fonts, std::string font_file = kFontFile);

    bool available() const { return available_; }

    struct Text {
        SDL_Texture* texture = nullptr;
        float w = 0, h = 0;  // world units
    };
    // A line of text `size` world units high (the font's em size); the outline is drawn when
    // its alpha is above 0. Null texture when there is no font or nothing to draw.
    Text get(const std::string& text, float size, float pixels_per_unit, SDL_Color fill, SDL_Color outline);

    void next_frame() { textures_.next_frame(); }
    void drop_unused() { textures_.drop_unused(); }

  private:
    TTF_Font* font(int pixel_size);

    SDL_Renderer* renderer_;
    bool available_ = false;
    std::string font_file_;
    std::map<int, FontPtr> fonts_;
    using Key = std::tuple<std::string, int, Uint32, Uint32>;  // text, pixel size, fill, outline
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
    };
    TextureCache<Key, Entry> textures_;
};

}  // namespace mk
