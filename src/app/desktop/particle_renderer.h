#pragma once
// Particles as soft round dots tinted by the system's material colour, fading out with age.
// In software, a system's dots are composed on the CPU into one picture over where they lie,
// which is then copied in a few bands: the software renderer blends a faded copy per dot slowly
// (the market's confetti, 280 dots a frame, cost 15-30 ms), while all of a system's dots share
// one colour, so composing them is only a sum of their coverage. Only the tiles of that picture
// some dot touches are composed and copied. A GPU's renderer copies each
// dot, a small texture of its size and colour faded by the copy's alpha.
#include <SDL.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "app/desktop/game_view.h"
#include "app/desktop/sdl_util.h"
#include "app/desktop/texture_cache.h"
#include "platform/particle_system.h"

namespace mk {

class ParticleRenderer {
  public:
    explicit ParticleRenderer(SDL_Renderer* renderer);
    void draw(const ParticleSystem& system, const GameView& view);
    // Once a frame.
    void next_frame() {
        dots_.next_frame();
        dot_textures_.next_frame();
    }
    // After a scene swap: dots not drawn in its first frame go.
    void drop_unused() {
        dots_.drop_unused();
        dot_textures_.drop_unused();
    }

    // The dot is this much larger than a particle's size: the soft edge fades to nothing, so
    // the dot looks about as large as `size`.
    static constexpr float kQuadScale = 1.6f;

  private:
    // The coverage of a dot `diameter` pixels across, row by row, 0..255.
    const std::vector<Uint8>& dot(int diameter);
    // The texture the dots are composed in, at least w x h.
    SDL_Texture* canvas(int w, int h);
    struct Dot {
        SDL_Rect at;
        Uint8 alpha;
    };
    void compose(const std::vector<Dot>& dots, SDL_Rect box, SDL_Color tint);
    void copy_each(const std::vector<Dot>& dots, SDL_Color tint);

    SDL_Renderer* renderer_;
    Uint32 format_;
    bool in_software_;
    TextureCache<int, std::vector<Uint8>> dots_;
    TextureCache<std::tuple<int, std::uint32_t>, TexturePtr> dot_textures_;  // diameter, colour
    TexturePtr canvas_;
    int canvas_w_ = 0, canvas_h_ = 0;
    std::vector<Uint16> coverage_;  // of the box being composed, 0..255 (a wider type: no wrap)
    // The box is composed in tiles of this many pixels a side, only those some dot touches.
    static constexpr int kTile = 32;
    std::vector<Uint8> touched_;
};

}  // namespace mk
