#include "app/desktop/scene_prefetch.h"

#include "platform/scene_loader.h"

namespace mk {

void ScenePrefetch::update(Engine& engine, const GameView& view) {
    const auto& expected = engine.expected_scenes();
    if (engine.scene_loads() == scene_loads_ && view.pixels_per_unit() == ppu_ && expected == done_) return;
    scene_loads_ = engine.scene_loads();
    ppu_ = view.pixels_per_unit();
    done_ = expected;
    // The expected scenes' sprites, those in their view first, and then what the current scene
    // may show later (its first frame made what it shows): sprites outside the view, faded out or
    // hidden (the lipstick's colours). A sprite staged outside the view is made too, while there
    // is room: a scene's start may bring it in (the menu's flying in).
    using Where = SceneRenderer::Where;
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
            auto in_view = scene_.exact_requests(items, view, Where::InView);
            auto off_view = scene_.exact_requests(items, view, Where::OffView);
            // What its start may show (a glow, a card unlocking): made at its staged size, it
            // stands in for the sizes it grows through.
            auto hidden =
                scene_.exact_requests(SceneRenderer::hidden_list(staged.objects), view, Where::InView, true);
            for (auto& r : off_view) r.if_room = true;
            for (auto& r : hidden) r.if_room = true;
            requests.insert(requests.end(), in_view.begin(), in_view.end());
            requests.insert(requests.end(), off_view.begin(), off_view.end());
            requests.insert(requests.end(), hidden.begin(), hidden.end());
        } catch (const ContentError&) {
            continue;  // a broken sprite: the scene's first frame names it
        }
    }
    try {
        std::vector<SpriteCache::Request> later;
        auto shown = SceneRenderer::draw_list(engine), hidden = SceneRenderer::hidden_list(engine.objects());
        for (const auto* items : {&shown, &hidden})
            for (Where where : {Where::InView, Where::OffView})
                for (auto& r : scene_.exact_requests(*items, view, where, true))
                    later.push_back(std::move(r));
        for (auto& r : later) r.if_room = true;
        requests.insert(requests.end(), later.begin(), later.end());
    } catch (const ContentError&) {
        // drawing it names the broken sprite
    }
    sprites_.prefetch(requests);
}

}  // namespace mk
