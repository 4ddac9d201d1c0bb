#pragma once
// Particles as soft round dots tinted by the system's material colour, fading out with age.
// Each dot is a small texture made at its own pixel size and colour, and copied unscaled: the
// software renderer blends a plain copy far faster than a tinted, stretched triangle. The fade
// is the copy's alpha: a texture for every fade step as well held thousands of dots (77 MB)
// through the market's confetti.
#include <SDL.h>

#include <cstdint>
#include <tuple>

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
    void next_frame() { dots_.next_frame(); }
    // After a scene swap: dots not drawn in its first frame go.
    void drop_unused() { dots_.drop_unused(); }

    // The dot is this much larger than a particle's size: the soft edge fades to nothing, so
    // the dot looks about as large as `size`.
    static constexpr float kQuadScale = 1.6f;

  private:
    SDL_Texture* dot(int diameter, SDL_Color color);

    SDL_Renderer* renderer_;
    Uint32 format_;
    using Key = std::tuple<int, std::uint32_t>;  // diameter, packed colour
    TextureCache<Key, TexturePtr> dots_;
};

}  // namespace mk
