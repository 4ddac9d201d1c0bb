#pragma once
// Makes the pictures of the scene the game expects next (Engine::expected_scenes) while the
// current one plays, so that scene's first frame rasterises nothing: its file is staged (read,
// not adopted), each sprite's on-screen size taken from the staged transforms at the current
// view, and those sizes rasterised in the background.
#include <string>
#include <vector>

#include "app/desktop/game_view.h"
#include "app/desktop/scene_renderer.h"
#include "app/desktop/sprite_cache.h"
#include "platform/engine.h"

namespace mk {

class ScenePrefetch {
  public:
    ScenePrefetch(SceneRenderer& scene, SpriteCache& sprites) : scene_(scene), sprites_(sprites) {}
    // Once a frame, after the scene is drawn (a swap has dropped the old scene's textures by then).
    void update(Engine& engine, const GameView& view);

  private:
    SceneRenderer& scene_;
    SpriteCache& sprites_;
    std::vector<std::string> done_;  // the scenes prefetched for, at this view
    std::uint64_t scene_loads_ = 0;
    float ppu_ = 0;
};

}  // namespace mk
