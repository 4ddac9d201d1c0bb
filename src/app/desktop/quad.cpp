#include "app/desktop/quad.h"

#include <cmath>

namespace mk {

void draw_quad(SDL_Renderer* renderer, const GameView& view, const Affine& m, float w, float h,
               SDL_Texture* texture, SDL_Color color, bool flip_x) {
    if (color.a == 0) return;
    float hw = w * 0.5f, hh = h * 0.5f;
    const Vec3 corners[4] = {{-hw, hh, 0}, {hw, hh, 0}, {hw, -hh, 0}, {-hw, -hh, 0}};
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint p = view.to_pixels(m.apply(corners[i]));
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        vertices[i].position = p;
        vertices[i].color = color;
        vertices[i].tex_coord = {flip_x ? 1.0f - u[i] : u[i], v[i]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

}  // namespace mk
