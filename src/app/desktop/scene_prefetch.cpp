#include "app/desktop/scene_prefetch.h"

#include "platform/scene_loader.h"

namespace mk {

void ScenePrefetch::update(Engine& engine, const GameView& view) {
    const auto& expected = engine.expected_scenes();
    if (engine.scene_loads() == scene_loads_ && view.pixels_per_unit() == ppu_ && expected == done_) return;
    scene_loads_ = engine.scene_loads();
    ppu_ = view.pixels_per_unit();
    done_ = expected;
    // The expected scenes' sprites, those in their view first. A sprite staged outside the view
    // is made too: a scene's start may bring it in.
    std::vector<SpriteCache::Request> requests;
    for (const std::string& name : expected) {
        if (name == engine.scene_name()) continue;
        StagedScene staged;
        try {
            staged = SceneLoader(engine).load(name);
        } catch (const ContentError&) {
            continue;  // the load itself reports it, if it comes
        }
        try {
            auto items = SceneRenderer::draw_list(staged.objects);
            auto in_view = scene_.exact_requests(items, view, SceneRenderer::Where::InView);
            auto off_view = scene_.exact_requests(items, view, SceneRenderer::Where::OffView);
            for (auto& r : off_view) r.if_room = true;  // a popup waiting above the view
            requests.insert(requests.end(), in_view.begin(), in_view.end());
            requests.insert(requests.end(), off_view.begin(), off_view.end());
        } catch (const ContentError&) {
            continue;  // a broken sprite: the scene's first frame names it
        }
    }
    sprites_.prefetch(requests);
}

}  // namespace mk
