#include "app/desktop/particle_renderer.h"

#include <algorithm>
#include <cmath>

namespace mk {

namespace {

SurfacePtr soft_dot(int size) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw_sdl("cannot make the particle texture");
    auto* pixels = static_cast<Uint8*>(s->pixels);
    float c = (static_cast<float>(size) - 1.0f) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / (c + 0.5f);
            // A bright core that falls off smoothly to a clear edge.
            float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            a = a * a * (3.0f - 2.0f * a);
            Uint8* p = pixels + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(std::lround(a * 255.0f));
        }
    }
    return s;
}

}  // namespace

ParticleRenderer::ParticleRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SurfacePtr dot = soft_dot(64);
    dot_.reset(SDL_CreateTextureFromSurface(renderer, dot.get()));
    if (!dot_) throw_sdl("cannot make the particle texture");
    SDL_SetTextureBlendMode(dot_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(dot_.get(), SDL_ScaleModeLinear);
}

void ParticleRenderer::draw(const ParticleSystem& system, const GameView& view) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    vertices_.clear();
    indices_.clear();
    SDL_Color tint = to_sdl_color(system.color);
    float ppu = view.pixels_per_unit();
    for (const Particle& p : particles) {
        float life = p.life > 0 ? p.life : 1.0f;
        float fade = std::clamp(1.0f - p.age / life, 0.0f, 1.0f);
        SDL_Color c = tint;
        c.a = static_cast<Uint8>(std::lround(static_cast<float>(tint.a) * fade));
        if (c.a == 0) continue;
        SDL_FPoint centre = view.to_pixels(p.pos);
        float half = std::max(0.5f, p.size * kQuadScale * ppu * 0.5f);
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
        int base = static_cast<int>(vertices_.size());
        vertices_.push_back({{centre.x - half, centre.y - half}, c, {0, 0}});
        vertices_.push_back({{centre.x + half, centre.y - half}, c, {1, 0}});
        vertices_.push_back({{centre.x + half, centre.y + half}, c, {1, 1}});
        vertices_.push_back({{centre.x - half, centre.y + half}, c, {0, 1}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer_, dot_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace mk
