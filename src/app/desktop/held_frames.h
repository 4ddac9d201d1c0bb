#pragma once
// Frames held while a new scene's pictures are made. With no raster cache yet, a scene's pictures
// can take longer to make than a frame lasts; rather than one long frame, helper threads make
// them while the frame is held: at the launch the view shows a plain picture in the colour of the
// scene's backdrop, at a scene swap the last frame of the scene before stays on screen. The
// game's time stands still while a frame is held and goes on with the new scene's first frame.
// A scene whose pictures are all made (announced ahead, or on disk) holds no frame at all.
#include <SDL.h>

#include <cstdint>

#include "app/desktop/game_view.h"
#include "app/desktop/scene_renderer.h"
#include "app/desktop/sprite_cache.h"
#include "platform/engine.h"

namespace mk {

class HeldFrames {
  public:
    // Off: a scene's first frame makes its pictures itself.
    HeldFrames(SDL_Renderer* renderer, SceneRenderer& scene, SpriteCache& sprites, bool on)
        : renderer_(renderer), scene_(scene), sprites_(sprites), on_(on) {}

    // The engine's scene is new (`launch`: the first one): true when its pictures are being made
    // and frames are held until they are.
    bool begin(const Engine& engine, const GameView& view, bool launch);
    // Once a frame while holding, before the step: true while the frame is still held; at the
    // launch the held picture is drawn into the view then.
    bool still(const GameView& view);
    bool holding() const { return holding_; }
    bool at_launch() const { return launch_; }
    int held_frames() const { return held_; }

    // A hold ends after this long even if pictures are still being made (the frame makes them).
    static constexpr double kMostMs = 1000;

  private:
    SDL_Color backdrop_color(const Engine& engine);

    SDL_Renderer* renderer_;
    SceneRenderer& scene_;
    SpriteCache& sprites_;
    bool on_;
    bool holding_ = false, launch_ = false;
    int held_ = 0;
    std::uint64_t started_ = 0;
    SDL_Color color_{0, 0, 0, 255};
};

}  // namespace mk
