#pragma once
// Particles as soft round dots: a small radial-gradient texture tinted by the system's
// material colour, fading out with age. One draw call per system.
#include <SDL.h>

#include <vector>

#include "app/desktop/game_view.h"
#include "app/desktop/sdl_util.h"
#include "platform/particle_system.h"

namespace mk {

class ParticleRenderer {
  public:
    explicit ParticleRenderer(SDL_Renderer* renderer);
    void draw(const ParticleSystem& system, const GameView& view);

    // The dot's quad is this much larger than a particle's size: the soft edge fades to nothing,
    // so the dot looks about as large as `size`.
    static constexpr float kQuadScale = 1.6f;

  private:
    SDL_Renderer* renderer_;
    TexturePtr dot_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace mk
