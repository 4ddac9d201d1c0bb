#pragma once
// The launch's first picture. With no raster cache yet, the title's pictures take longer to make
// than a frame lasts; rather than one long frame, the window shows a held picture (the view in
// the average colour of the scene's backdrop) while helper threads make them, and the game's
// time starts when the title can be drawn. A later launch, whose rasters are on disk, holds no
// frame at all.
#include <SDL.h>

#include <cstdint>

#include "app/desktop/game_view.h"
#include "app/desktop/scene_renderer.h"
#include "app/desktop/sprite_cache.h"
#include "platform/engine.h"

namespace mk {

class FirstPicture {
  public:
    // Off: the first frame makes its pictures itself.
    FirstPicture(SDL_Renderer* renderer, SceneRenderer& scene, SpriteCache& sprites, bool on)
        : renderer_(renderer), scene_(scene), sprites_(sprites), done_(!on) {}

    // Once a frame before the engine steps: true while the frame is to be held, and then the
    // held picture is drawn into the view. False from the frame the scene can be drawn on.
    bool hold(const Engine& engine, const GameView& view);
    bool done() const { return done_; }
    int held_frames() const { return held_; }

    // Holding ends after this long even if pictures are still being made (the frame makes them).
    static constexpr double kMostMs = 1000;

  private:
    SDL_Color backdrop_color(const Engine& engine);

    SDL_Renderer* renderer_;
    SceneRenderer& scene_;
    SpriteCache& sprites_;
    bool done_;
    int held_ = 0;
    std::uint64_t started_ = 0;
    SDL_Color color_{0, 0, 0, 255};
};

}  // namespace mk
