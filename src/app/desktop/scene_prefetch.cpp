#include "app/desktop/scene_prefetch.h"

#include "platform/scene_loader.h"

namespace mk {

void ScenePrefetch::update(Engine& engine, const GameView& view) {
    const auto& expected = engine.expected_scenes();
    if (engine.scene_loads() == scene_loads_ && view.pixels_per_unit() == ppu_ && expected == done_) return;
    scene_loads_ = engine.scene_loads();
    ppu_ = view.pixels_per_unit();
    done_ = expected;
    // The current scene's sprites outside the view first (its first frame made only those in
    // it), then the expected scenes' sprites in their view.
    std::vector<SpriteCache::Request> requests =
        scene_.exact_requests(SceneRenderer::draw_list(engine), view, SceneRenderer::Where::OffView);
    for (const std::string& name : expected) {
        if (name == engine.scene_name()) continue;
        StagedScene staged;
        try {
            staged = SceneLoader(engine).load(name);
        } catch (const ContentError&) {
            continue;  // the load itself reports it, if it comes
        }
        try {
            auto more = scene_.exact_requests(SceneRenderer::draw_list(staged.objects), view,
                                              SceneRenderer::Where::InView);
            requests.insert(requests.end(), more.begin(), more.end());
        } catch (const ContentError&) {
            continue;  // a broken sprite: the scene's first frame names it
        }
    }
    sprites_.prefetch(requests);
}

}  // namespace mk
