#include "app/desktop/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/texture_upload.h"

namespace mk {

namespace {

// A bright core that falls off smoothly to a clear edge, `size` pixels across.
SurfacePtr soft_dot(int size, SDL_Color color) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw_sdl("cannot make a particle dot");
    auto* pixels = static_cast<Uint8*>(s->pixels);
    float c = (static_cast<float>(size) - 1.0f) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / (c + 0.5f);
            float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            a = a * a * (3.0f - 2.0f * a);
            Uint8* p = pixels + y * s->pitch + x * 4;
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = static_cast<Uint8>(std::lround(a * static_cast<float>(color.a)));
        }
    }
    return s;
}

}  // namespace

ParticleRenderer::ParticleRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), format_(texture_format(renderer)) {}

SDL_Texture* ParticleRenderer::dot(int diameter, SDL_Color color) {
    Key key{diameter, pack(color)};
    if (TexturePtr* t = dots_.find(key)) return t->get();
    SurfacePtr s = soft_dot(diameter, color);
    return dots_.insert(key, upload(renderer_, s.get(), format_, "a particle dot").texture).get();
}

void ParticleRenderer::draw(const ParticleSystem& system, const GameView& view) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    SDL_Color tint = to_sdl_color(system.color);
    float ppu = view.pixels_per_unit();
    for (const Particle& p : particles) {
        float life = p.life > 0 ? p.life : 1.0f;
        float fade = std::clamp(1.0f - p.age / life, 0.0f, 1.0f);
        auto alpha = static_cast<Uint8>(std::lround(fade * 255.0f));
        if (alpha == 0 || tint.a == 0) continue;
        SDL_FPoint centre = view.to_pixels(p.pos);
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
        float size = p.size * kQuadScale * ppu;
        if (!(size < 4096.0f)) continue;
        int d = std::max(1, static_cast<int>(std::lround(size)));
        SDL_Rect dst{static_cast<int>(std::lround(centre.x - static_cast<float>(d) * 0.5f)),
                     static_cast<int>(std::lround(centre.y - static_cast<float>(d) * 0.5f)), d, d};
        SDL_Texture* t = dot(d, tint);
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_RenderCopy(renderer_, t, nullptr, &dst);
    }
}

}  // namespace mk
