#pragma once
// Draws the scene: every active object's enabled sprite, UI image and text label, and its
// particles, sorted by sorting order and then load order.
#include <SDL.h>

#include <vector>

#include "app/desktop/game_view.h"
#include "app/desktop/particle_renderer.h"
#include "app/desktop/press_feedback.h"
#include "app/desktop/sprite_cache.h"
#include "app/desktop/text_renderer.h"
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

    enum class Part { Sprite, Image, Label, Particles };
    struct Item {
        int order;
        int load_order;
        Part part;
        const SceneObject* object;
    };
    // What a frame draws, back to front.
    static std::vector<Item> draw_list(const Engine& engine);

  private:
    void draw_item(const Item& item, const GameView& view);

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextRenderer& text_;
    ParticleRenderer& particles_;
    const PressFeedback* feedback_ = nullptr;
};

}  // namespace mk
