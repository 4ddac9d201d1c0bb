#pragma once
// Draws the scene: every active object's enabled sprite, UI image and text label, and its
// particles, sorted by sorting order and then load order.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/game_view.h"
#include "app/desktop/paint_renderer.h"
#include "app/desktop/particle_renderer.h"
#include "app/desktop/press_feedback.h"
#include "app/desktop/quad.h"
#include "app/desktop/sdl_util.h"
#include "app/desktop/sprite_cache.h"
#include "app/desktop/still_runs.h"
#include "app/desktop/text_renderer.h"
#include "app/desktop/texture_cache.h"
#include "app/desktop/texture_upload.h"
#include "app/desktop/turned_sprite.h"
#include "platform/engine.h"

namespace mk {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text,
                  ParticleRenderer& particles)
        : renderer_(renderer), sprites_(sprites), text_(text), particles_(particles) {}

    void draw(const Engine& engine, const GameView& view);
    // Objects under the finger drawn pressed or wiggling (null: as they are).
    void set_feedback(const PressFeedback* feedback) { feedback_ = feedback; }
    // Runs of sprites drawn as one texture in the last frame.
    std::size_t still_runs() const { return still_.drawn_as_one(); }
    // Sprites the last frame drew turned, not as plain copies.
    std::size_t drawn_turned() const { return turned_count_; }

    enum class Part { Sprite, Image, Label, Particles, Paint };
    struct Item {
        int order;
        int load_order;
        Part part;
        const SceneObject* object;
    };
    // What a frame draws, back to front.
    static std::vector<Item> draw_list(const Engine& engine);
    static std::vector<Item> draw_list(const std::vector<std::unique_ptr<SceneObject>>& objects);
    // The sprites and UI images a frame does not draw now (inactive, disabled) but may later.
    static std::vector<Item> hidden_list(const std::vector<std::unique_ptr<SceneObject>>& objects);
    // The sprites these items draw at their own pixel size, at the sizes they have in `view`:
    // those on screen, or those outside it (a popup waiting above the view); `faded` counts
    // sprites faded out too (they may fade in).
    enum class Where { InView, OffView };
    std::vector<SpriteCache::Request> exact_requests(const std::vector<Item>& items, const GameView& view,
                                                     Where where, bool faded = false);

  private:
    void draw_item(const Item& item, const GameView& view);
    struct Exact {
        SpriteCache::Exact sprite;
        ScreenBox box{};
    };
    struct ExactSize {
        int width;
        ScreenBox box;
    };
    std::optional<ExactSize> exact_size(const std::string& path, const Affine& m, bool flip_x,
                                        const GameView& view);
    // The sprite at its own on-screen pixel size, when it is at rest and not turned.
    Exact exact_sprite(const std::string& path, const Affine& m, bool flip_x, const GameView& view);
    // The pixels a sprite may touch on screen (not clipped to the view); empty when not finite.
    std::optional<SDL_Rect> screen_bounds(const std::string& path, const Affine& m, const GameView& view);
    // What a sprite or UI image item puts on screen, for finding runs that stay the same.
    std::optional<StillRuns::Look> look_of(const Item& item, const GameView& view);
    // The object's world transform, pressed or wiggling as the finger makes it.
    Affine matrix_of(const SceneObject& o) const;
    bool draw_turned_at_rest(const std::string& path, const Affine& m, const SpriteCache::Sprite& sprite,
                             SDL_Color color, bool flip_x, const GameView& view);
    void draw_sprite(const std::string& path, const Affine& m, SDL_Color color, bool flip_x,
                     const GameView& view);
    // Every sprite the scene's objects carry, shown or not.
    static std::set<std::string, std::less<>> sprites_of(const Engine& engine);

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextRenderer& text_;
    ParticleRenderer& particles_;
    const PressFeedback* feedback_ = nullptr;
    std::uint64_t scene_loads_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t turned_count_ = 0;
    TurnedSprite by_hand_{renderer_, texture_format(renderer_)};
    bool in_software_ = draws_in_software(renderer_);  // turned sprites by hand, not as triangles
    // Turned sprites at rest, by their corners on screen in eighths of a pixel.
    using TurnedKey = std::tuple<std::string, int, int, int, int, int, int, bool>;
    TextureCache<TurnedKey, TexturePtr> turned_{120};
    std::map<TurnedKey, std::uint64_t> turned_asked_;
    int turned_view_w_ = 0;
    StillRuns still_{renderer_};
    PaintRenderer paint_{renderer_};
};

}  // namespace mk
