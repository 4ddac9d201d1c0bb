#include "app/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/quad.h"

namespace mk {

namespace {

float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// How much larger than at scale 1 the sprite is on screen: the longer of its two axes. A
// rotation about x or y does not count, so a swinging door keeps its texture.
float raster_scale(const Affine& m) {
    return std::max(length(m.apply_vector({1, 0, 0})), length(m.apply_vector({0, 1, 0})));
}

}  // namespace

std::vector<SceneRenderer::Item> SceneRenderer::draw_list(const Engine& engine) {
    std::vector<Item> items;
    for (const auto& owned : engine.objects()) {
        const SceneObject& o = *owned;
        if (!o.active()) continue;
        if (o.sprite && o.sprite->enabled && !o.sprite->sprite.empty())
            items.push_back({o.sprite->order, o.load_order(), Part::Sprite, &o});
        if (o.image && o.image->enabled && !o.image->sprite.empty())
            items.push_back({o.image->order, o.load_order(), Part::Image, &o});
        if (o.label && o.label->enabled && !o.label->text.empty())
            items.push_back({o.label->order, o.load_order(), Part::Label, &o});
        if (o.particles && !o.particles->particles().empty())
            items.push_back({o.sorting_order(), o.load_order(), Part::Particles, &o});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.load_order != b.load_order) return a.load_order < b.load_order;
        return a.part < b.part;
    });
    return items;
}

void SceneRenderer::draw(const Engine& engine, const GameView& view) {
    sprites_.begin_frame(view.pixels_per_unit());
    text_.next_frame();
    for (const Item& item : draw_list(engine)) draw_item(item, view);
}

void SceneRenderer::draw_item(const Item& item, const GameView& view) {
    const SceneObject& o = *item.object;
    switch (item.part) {
        case Part::Sprite:
        case Part::Image: {
            bool is_sprite = item.part == Part::Sprite;
            Color color = is_sprite ? o.sprite->color : o.image->color;
            if (!(color.a > 0)) return;  // a faded-out sprite costs nothing
            Affine m = feedback_ ? feedback_->apply(o, o.world_matrix()) : o.world_matrix();
            auto sprite = sprites_.get(is_sprite ? o.sprite->sprite : o.image->sprite, raster_scale(m));
            draw_quad(renderer_, view, m, sprite.world_w, sprite.world_h, sprite.texture, to_sdl_color(color),
                      is_sprite && o.sprite->flip_x);
            break;
        }
        case Part::Label: {
            const TextLabel& l = *o.label;
            if (!(l.color.a > 0)) return;
            Affine m = feedback_ ? feedback_->apply(o, o.world_matrix()) : o.world_matrix();
            SDL_Color fill = to_sdl_color(l.color), outline = to_sdl_color(l.outline);
            auto text = text_.get(l.text, l.size, view.pixels_per_unit() * raster_scale(m), fill, outline);
            if (!text.texture) return;
            draw_quad(renderer_, view, m, text.w, text.h, text.texture, {255, 255, 255, fill.a});
            break;
        }
        case Part::Particles:
            particles_.draw(*o.particles, view);
            break;
    }
}

}  // namespace mk
