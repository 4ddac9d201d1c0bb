#pragma once
// Paint layers (the vanity's zones) drawn from their coverage grids: a texture of a few texels a
// cell, each blending the cells around it, so the paint's edge is soft however the texture is
// stretched (the software renderer stretches without smoothing). A texture is rewritten only in
// the rows whose cells changed since it was last drawn.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "app/desktop/game_view.h"
#include "app/desktop/sdl_util.h"
#include "platform/behaviour.h"
#include "platform/scene_object.h"

namespace mk {

class PaintRenderer {
  public:
    explicit PaintRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    void draw(const SceneObject& object, const Affine& world, const GameView& view);
    // A new scene: its layers are other objects.
    void clear() { layers_.clear(); }

    static constexpr int kTexelsPerCell = 4;

  private:
    struct Layer {
        TexturePtr texture;
        int cols = 0, rows = 0;
        std::uint32_t revision = 0;
        std::uint32_t rgba = 0;
    };
    void update(Layer& layer, const PaintLayer& paint, bool all_rows);

    SDL_Renderer* renderer_;
    std::unordered_map<const SceneObject*, Layer> layers_;
};

}  // namespace mk
