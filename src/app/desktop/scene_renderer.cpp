/*
 * Draws one frame of the engine's scene: lists what the objects show from back to front, describes
 * each item for the still-run planner, then draws the planned runs whole and the other items one
 * by one. A sprite tries an unscaled copy of a texture of its exact size first, then a kept
 * picture of itself turned, then triangles. Drawing, planning and making textures ahead share the
 * same size and bounds functions, so they agree on which texture is needed. The scene load count
 * and the frame count decide when the caches are emptied, so draw() is to run once a frame.
 */
#include "app/desktop/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/quad.h"
#include "app/desktop/texture_upload.h"

namespace mk {

namespace {

float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// How much larger than at scale 1 the sprite is on screen: the longer of its two axes. A
// rotation about x or y does not count, so a swinging door keeps its texture.
float raster_scale(const Affine& m) {
    // The lengths include z: a turn of 60 degrees about y takes the x axis to (0.5, 0, -0.87),
    // still about 1 long.
    return std::max(length(m.apply_vector({1, 0, 0})), length(m.apply_vector({0, 1, 0})));
}

}  // namespace

std::vector<SceneRenderer::Item> SceneRenderer::draw_list(const Engine& engine) {
    return draw_list(engine.objects());
}

std::vector<SceneRenderer::Item> SceneRenderer::draw_list(
    const std::vector<std::unique_ptr<SceneObject>>& objects) {
    // One object can add several items, each with its own order. Items point to the objects
    // without owning them, so the list must not outlive the scene. Faded-out sprites are listed
    // too; the later steps skip them by their alpha.
    std::vector<Item> items;
    for (const auto& owned : objects) {
        const SceneObject& o = *owned;
        if (!o.active()) continue;
        if (o.sprite && o.sprite->enabled && !o.sprite->sprite.empty())
            items.push_back({o.sprite->order, o.load_order(), Part::Sprite, &o});
        if (o.image && o.image->enabled && !o.image->sprite.empty())
            items.push_back({o.image->order, o.load_order(), Part::Image, &o});
        if (o.label && o.label->enabled && !o.label->text.empty())
            items.push_back({o.label->order, o.load_order(), Part::Label, &o});
        if (o.paint && o.paint->enabled) items.push_back({o.paint->order, o.load_order(), Part::Paint, &o});
        if (o.particles && !o.particles->particles().empty())
            items.push_back({o.sorting_order(), o.load_order(), Part::Particles, &o});
    }
    // Lower orders are drawn first and end up behind. At equal order the object loaded earlier
    // goes behind, and within one object the order of the Part values decides, so rearranging that
    // enum changes what covers what.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.load_order != b.load_order) return a.load_order < b.load_order;
        return a.part < b.part;
    });
    return items;
}

std::vector<SceneRenderer::Item> SceneRenderer::hidden_list(
    const std::vector<std::unique_ptr<SceneObject>>& objects) {
    // What draw_list() leaves out: sprites and images with a path whose object is inactive or that
    // are disabled themselves. It is not sorted, as it serves for making textures ahead and not
    // for drawing.
    std::vector<Item> items;
    for (const auto& owned : objects) {
        const SceneObject& o = *owned;
        if (o.sprite && !o.sprite->sprite.empty() && !(o.active() && o.sprite->enabled))
            items.push_back({o.sprite->order, o.load_order(), Part::Sprite, &o});
        if (o.image && !o.image->sprite.empty() && !(o.active() && o.image->enabled))
            items.push_back({o.image->order, o.load_order(), Part::Image, &o});
    }
    return items;
}

void SceneRenderer::draw(const Engine& engine, const GameView& view) {
    // True for one frame only, as the count is stored right after the comparison.
    bool swapped = engine.scene_loads() != scene_loads_;
    scene_loads_ = engine.scene_loads();
    // A new scene: the old one's textures go, except those of sprites the new one holds.
    if (swapped) sprites_.keep_only(sprites_of(engine));
    sprites_.begin_frame(view.pixels_per_unit());
    ++frame_;
    turned_count_ = 0;
    turned_.next_frame();
    // The kept turned pictures are keyed by their corners in output pixels, which a new view width
    // moves.
    if (swapped || view.w != turned_view_w_) {
        turned_.clear();
        turned_asked_.clear();
        turned_view_w_ = view.w;
    }
    still_.begin_frame(view.rect(), swapped);
    if (swapped) paint_.clear();
    // A moving sprite leaves a new key behind each frame. Keys last asked for three or more frames
    // ago go: at frame 128 one from 125 is dropped and one from 126 stays.
    if (frame_ % 128 == 0) std::erase_if(turned_asked_, [&](const auto& a) { return a.second + 2 < frame_; });
    text_.next_frame();
    particles_.next_frame();
    auto items = draw_list(engine);
    // A scene's first frame makes the textures it shows: all at once, on several threads. Those
    // outside the view are made ahead while it plays (ScenePrefetch).
    if (swapped) sprites_.prepare(exact_requests(items, view, Where::InView));
    StillRuns::Looks looks;
    looks.reserve(items.size());
    // One look for each item, empty ones too, as the planned runs refer to both lists by the same
    // index. This comes after prepare(), since look_of() already asks for the exact textures.
    for (const Item& item : items) looks.push_back(look_of(item, view));
    SDL_Rect v = view.rect();
    // The black ground is left out only when the rearmost item is opaque over the whole view;
    // otherwise the last frame's pixels could show through.
    if (items.empty() || !looks.front() || !rect_contains(looks.front()->opaque, v)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &v);
    }
    // Shifts the view so that `origin` becomes the corner: with origin (100, 40), what belongs at
    // pixel (130, 60) is drawn at (30, 20).
    auto runs = still_.plan(looks, [&](std::size_t i, SDL_Point origin) {
        GameView local = view;
        local.x -= origin.x;
        local.y -= origin.y;
        draw_item(items[i], local);
    });
    auto run = runs.begin();
    for (std::size_t i = 0; i < items.size();) {
        // Works only with runs in rising order that do not overlap, as there is one iterator for
        // them. With 7 items and a run from 2 to 5, items 0 and 1 are drawn, then the run, then 5
        // and 6.
        if (run != runs.end() && run->begin == i) {
            still_.draw(*run);
            i = run++->end;
            continue;
        }
        draw_item(items[i++], view);
    }
    // Only after the drawing, when the new scene's first frame has asked for the texts and
    // particles it uses.
    if (swapped) {
        text_.drop_unused();
        particles_.drop_unused();
    }
}

std::set<std::string, std::less<>> SceneRenderer::sprites_of(const Engine& engine) {
    // Inactive and disabled objects count as well, so a texture the new scene shows only later is
    // kept across the swap.
    std::set<std::string, std::less<>> paths;
    for (const auto& o : engine.objects()) {
        if (o->sprite && !o->sprite->sprite.empty()) paths.insert(o->sprite->sprite);
        if (o->image && !o->image->sprite.empty()) paths.insert(o->image->sprite);
    }
    return paths;
}

std::vector<SpriteCache::Request> SceneRenderer::exact_requests(const std::vector<Item>& items,
                                                                const GameView& view, Where where,
                                                                bool faded) {
    std::vector<SpriteCache::Request> requests;
    SDL_Rect v = view.rect();
    for (const Item& item : items) {
        if (item.part != Part::Sprite && item.part != Part::Image) continue;
        const SceneObject& o = *item.object;
        bool is_sprite = item.part == Part::Sprite;
        if (!faded && !((is_sprite ? o.sprite->color : o.image->color).a > 0)) continue;
        const std::string& path = is_sprite ? o.sprite->sprite : o.image->sprite;
        // The plain world matrix, without the press feedback: the sizes asked for are those of a
        // button at rest, not of one held down.
        Affine m = o.world_matrix();
        auto bounds = screen_bounds(path, m, view);
        bool in_view = bounds && SDL_HasIntersection(&*bounds, &v);
        // A sprite whose bounds are not finite counts as outside the view.
        if (in_view != (where == Where::InView)) continue;
        // A sprite with no exact size, such as a turned one, is asked for with width 0 and a
        // bucket of its scale instead.
        if (auto size = exact_size(path, m, is_sprite && o.sprite->flip_x, view))
            requests.push_back({path, size->width, size->box.flip_x, size->box.flip_y});
        else
            requests.push_back({path, 0, false, false, scale_bucket(raster_scale(m))});
    }
    return requests;
}

std::optional<SDL_Rect> SceneRenderer::screen_bounds(const std::string& path, const Affine& m,
                                                     const GameView& view) {
    const SvgSprite& file = sprites_.svg(path);
    float hw = file.world_w() * 0.5f, hh = file.world_h() * 0.5f;
    // All four corners are taken, so the box also holds for a turned or mirrored sprite. The
    // callers treat an empty result differently: look_of() gives no look, while draw_sprite() goes
    // on to draw.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (Vec3 corner : {Vec3{-hw, hh, 0}, Vec3{hw, hh, 0}, Vec3{hw, -hh, 0}, Vec3{-hw, -hh, 0}}) {
        SDL_FPoint p = view.to_pixels(m.apply(corner));
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // A pixel or two more on each side: rounding to whole pixels and filtering reach that far.
    SDL_Rect r{static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2, 0, 0};
    // From 10.4 to 20.2 the box starts at 10 - 2 = 8 and ends at 21 + 2 = 23, so it is 15 wide.
    r.w = static_cast<int>(std::ceil(x1)) + 2 - r.x;
    r.h = static_cast<int>(std::ceil(y1)) + 2 - r.y;
    return r;
}

std::optional<SceneRenderer::ExactSize> SceneRenderer::exact_size(const std::string& path, const Affine& m,
                                                                  bool flip_x, const GameView& view) {
    const SvgSprite& file = sprites_.svg(path);
    auto box = screen_box(view, m, file.world_w(), file.world_h(), flip_x);
    if (!box) return std::nullopt;
    // Not turned, and scaled alike on both axes: a texture of its own on-screen size.
    int width = static_cast<int>(std::lround(box->w()));
    float height = static_cast<float>(width) * file.world_h() / file.world_w();
    // The height that follows from the rounded width may differ from the box by one pixel, which
    // allows for rounding. A sprite twice as wide as high passes at 100 x 50.4 but not at 100 x
    // 80, where an unscaled copy would have the wrong shape.
    if (width < 1 || std::fabs(height - box->h()) > 1.0f) return std::nullopt;
    return ExactSize{width, *box};
}

SceneRenderer::Exact SceneRenderer::exact_sprite(const std::string& path, const Affine& m, bool flip_x,
                                                 const GameView& view) {
    auto size = exact_size(path, m, flip_x, view);
    if (!size) return {};
    // Callers must test the texture before they use the box, as a sprite without an exact size
    // comes back as an empty result.
    return {sprites_.exact(path, size->width, size->box.flip_x, size->box.flip_y), size->box};
}

std::optional<StillRuns::Look> SceneRenderer::look_of(const Item& item, const GameView& view) {
    if (item.part != Part::Sprite && item.part != Part::Image) return std::nullopt;
    const SceneObject& o = *item.object;
    bool is_sprite = item.part == Part::Sprite;
    const std::string& path = is_sprite ? o.sprite->sprite : o.image->sprite;
    SDL_Color color = to_sdl_color(is_sprite ? o.sprite->color : o.image->color);
    bool flip_x = is_sprite && o.sprite->flip_x;
    // The same matrix draw_item() uses, so a pressed or wiggling object has a look that changes
    // with it. The placement leaves out z: the sprite's corners have z 0 and the camera drops the
    // depth.
    Affine m = matrix_of(o);
    StillRuns::Look look{.object = &o,
                         .part = static_cast<int>(item.part),
                         .path = path,
                         .placement = {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t.x, m.t.y},
                         .rgba = pack(color),
                         .flip_x = flip_x};
    if (color.a == 0) return look;  // draws nothing
    auto touched = screen_bounds(path, m, view);
    if (!touched) return std::nullopt;
    SDL_Rect v = view.rect();
    if (!SDL_IntersectRect(&*touched, &v, &look.bounds)) {
        look.bounds = {0, 0, 0, 0};
        return look;  // outside: it covers nothing
    }
    // Only a full alpha on an opaque texture hides what is behind it. The rectangle is the one
    // draw_unscaled() copies to, so it names exactly the pixels covered.
    if (color.a == 255) {
        auto e = exact_sprite(path, m, flip_x, view);
        if (e.sprite.texture && e.sprite.opaque) look.opaque = unscaled_rect(e.box, e.sprite.w, e.sprite.h);
    }
    return look;
}

Affine SceneRenderer::matrix_of(const SceneObject& o) const {
    // Planning and drawing both get their matrix here; if one of them skipped the feedback, looks
    // and pictures would differ.
    return feedback_ ? feedback_->apply(o, o.world_matrix()) : o.world_matrix();
}

void SceneRenderer::draw_sprite(const std::string& path, const Affine& m, SDL_Color color, bool flip_x,
                                const GameView& view) {
    // Wholly outside the view (a popup waiting above it): nothing to draw, and no picture to make.
    SDL_Rect v = view.rect();
    if (auto bounds = screen_bounds(path, m, view); bounds && !SDL_HasIntersection(&*bounds, &v)) return;
    // A glow fading in that was never drawn is left out for the frame or two its picture takes.
    constexpr Uint8 kFaint = 40;
    // At less than 40 of 255, under a sixth of full strength, a missing sprite is hardly noticed.
    // From 40 on it is drawn with whatever texture there is.
    if (color.a < kFaint) {
        auto size = exact_size(path, m, flip_x, view);
        if (size && sprites_.made_while_faint(path, size->width, size->box.flip_x, size->box.flip_y)) return;
    }
    auto e = exact_sprite(path, m, flip_x, view);
    if (e.sprite.texture) {
        set_blend_for(e.sprite.texture, e.sprite.opaque, color);
        draw_unscaled(renderer_, e.box, e.sprite.texture, e.sprite.w, e.sprite.h, color, e.sprite.bands);
        return;
    }
    auto sprite = sprites_.get(path, raster_scale(m));
    if (!sprite.stand_in && draw_turned_at_rest(path, m, sprite, color, flip_x, view)) return;
    if (m.m[0][1] != 0 || m.m[1][0] != 0) {
        ++turned_count_;
        // When this returns false, the quad below draws the sprite instead. An opaque sprite
        // passes no coverage, as it has no empty cells to leave out.
        if (in_software_ &&
            by_hand_.draw(view, m, sprite.world_w, sprite.world_h, sprites_.pixels(path, raster_scale(m)),
                          color, flip_x, sprite.opaque ? nullptr : sprite.coverage))
            return;
    }
    set_blend_for(sprite.texture, sprite.opaque, color);
    draw_quad(renderer_, view, m, sprite.world_w, sprite.world_h, sprite.texture, color, flip_x,
              sprite.opaque ? nullptr : sprite.coverage);
}

bool SceneRenderer::draw_turned_at_rest(const std::string& path, const Affine& m,
                                        const SpriteCache::Sprite& sprite, SDL_Color color, bool flip_x,
                                        const GameView& view) {
    // A turned sprite that stays put is drawn once, as the software renderer's triangles draw
    // it, into a texture of its own; later frames copy that (triangles cost far more a pixel).
    float hw = sprite.world_w * 0.5f, hh = sprite.world_h * 0.5f;
    SDL_FPoint c[4] = {view.to_pixels(m.apply({-hw, hh, 0})), view.to_pixels(m.apply({hw, hh, 0})),
                       view.to_pixels(m.apply({hw, -hh, 0})), view.to_pixels(m.apply({-hw, -hh, 0}))};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (SDL_FPoint p : c) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    SDL_Rect v = view.rect();
    // Limits the size of a kept texture: in a view of 1280 x 720 nothing larger than 1920 x 1080
    // is kept.
    if (x1 - x0 > static_cast<float>(v.w) * 1.5f || y1 - y0 > static_cast<float>(v.h) * 1.5f) return false;
    if (x1 < static_cast<float>(v.x) || y1 < static_cast<float>(v.y) || x0 > static_cast<float>(v.x + v.w) ||
        y0 > static_cast<float>(v.y + v.h))
        return true;  // wholly outside: nothing to draw
    // Corners are compared in eighths of a pixel, so tiny jitter does not make a new picture:
    // 10.25 and 10.30 both give 82, while 10.50 gives 84.
    auto q = [](float f) { return static_cast<int>(std::lround(f * 8.0f)); };
    // Three corners are enough, as the fourth follows from them under an affine transform. The
    // colour is not in the key, so a sprite that only fades keeps its picture.
    TurnedKey key{path, q(c[0].x), q(c[0].y), q(c[1].x), q(c[1].y), q(c[3].x), q(c[3].y), flip_x};
    TexturePtr* made = turned_.find(key);
    int ox = static_cast<int>(std::floor(x0)), oy = static_cast<int>(std::floor(y0));
    // The extra pixel leaves room at the far edges: from 10.4 to 20.2 the texture starts at 10 and
    // is 21 - 10 + 1 = 12 wide.
    int w = static_cast<int>(std::ceil(x1)) - ox + 1, h = static_cast<int>(std::ceil(y1)) - oy + 1;
    if (!made) {
        auto [it, fresh] = turned_asked_.try_emplace(key, frame_);
        // The picture is made only when the same key was asked for in the frame just before: noted
        // in frame 50, made in frame 51. A gap starts the wait again, so a moving sprite does not
        // make a texture each frame.
        bool at_rest = !fresh && it->second + 1 == frame_;
        it->second = frame_;
        if (!at_rest) return false;
        turned_asked_.erase(it);
        TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        // Whatever target was set is put back afterwards, on failure too, or the rest of the frame
        // would land in the wrong place.
        SDL_Texture* before = SDL_GetRenderTarget(renderer_);
        if (!t || SDL_SetRenderTarget(renderer_, t.get()) != 0) {
            SDL_SetRenderTarget(renderer_, before);
            return false;
        }
        // A new target texture has undefined contents, so it is cleared to fully transparent
        // first.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        GameView local = view;
        local.x -= ox;
        local.y -= oy;
        // Texels as they are (alpha too): blending happens once, when the copy is drawn.
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_NONE);
        // Drawn in plain white: tint and alpha come with the copy below, and applying them here as
        // well would count them twice.
        draw_quad(renderer_, local, m, sprite.world_w, sprite.world_h, sprite.texture, {255, 255, 255, 255},
                  flip_x);
        SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, before);
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        made = &turned_.insert(key, std::move(t));
    }
    // The box has exactly the size passed along, so centring the copy puts its corner back at (ox,
    // oy).
    ScreenBox box{static_cast<float>(ox),
                  static_cast<float>(oy),
                  static_cast<float>(ox + w),
                  static_cast<float>(oy + h),
                  false,
                  false};
    draw_unscaled(renderer_, box, made->get(), w, h, color);
    return true;
}

void SceneRenderer::draw_item(const Item& item, const GameView& view) {
    const SceneObject& o = *item.object;
    switch (item.part) {
        case Part::Sprite:
        case Part::Image: {
            bool is_sprite = item.part == Part::Sprite;
            Color color = is_sprite ? o.sprite->color : o.image->color;
            if (!(color.a > 0)) return;  // a faded-out sprite costs nothing
            Affine m = matrix_of(o);
            draw_sprite(is_sprite ? o.sprite->sprite : o.image->sprite, m, to_sdl_color(color),
                        is_sprite && o.sprite->flip_x, view);
            break;
        }
        case Part::Label: {
            const TextLabel& l = *o.label;
            if (!(l.color.a > 0)) return;
            Affine m = matrix_of(o);
            SDL_Color fill = to_sdl_color(l.color), outline = to_sdl_color(l.outline);
            // Made at the size it has on screen: at 100 pixels a unit, a label scaled by 2 is made
            // at 200 pixels a unit, so it is not blown up when drawn.
            auto text = text_.get(l.text, l.size, view.pixels_per_unit() * raster_scale(m), fill, outline);
            if (!text.texture) return;
            // White keeps the text's own colours, and the fill's alpha fades the whole texture,
            // outline included.
            draw_quad(renderer_, view, m, text.w, text.h, text.texture, {255, 255, 255, fill.a});
            break;
        }
        case Part::Particles:
            particles_.draw(*o.particles, view);
            break;
        case Part::Paint:
            paint_.draw(o, matrix_of(o), view);
            break;
    }
}

}  // namespace mk
