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
    using Requests = std::vector<SpriteCache::Request>;
    // The sizes `items` have in the view or outside it; `if_room`: made only while there is room.
    auto sizes = [&](Requests& into, const std::vector<SceneRenderer::Item>& items, Where where, bool faded,
                     bool if_room) {
        for (auto& r : scene_.exact_requests(items, view, where, faded)) {
            r.if_room = if_room;
            into.push_back(std::move(r));
        }
    };
    Requests requests;
    for (const std::string& name : expected) {
        if (name == engine.scene_name()) continue;
        StagedScene staged;
        try {
            staged = SceneLoader(engine).load(name);
        } catch (const ContentError&) {
            continue;  // the load itself reports it, if it comes
        }
        try {
            Requests scene;
            auto items = SceneRenderer::draw_list(staged.objects);
            sizes(scene, items, Where::InView, false, false);
            sizes(scene, items, Where::OffView, false, true);
            // What its start may show (a glow, a card unlocking): made at its staged size, it
            // stands in for the sizes it grows through.
            sizes(scene, SceneRenderer::hidden_list(staged.objects), Where::InView, true, true);
            requests.insert(requests.end(), scene.begin(), scene.end());
        } catch (const ContentError&) {
            continue;  // a broken sprite: the scene's first frame names it
        }
    }
    try {
        Requests later;
        auto shown = SceneRenderer::draw_list(engine), hidden = SceneRenderer::hidden_list(engine.objects());
        for (const auto* items : {&shown, &hidden})
            for (Where where : {Where::InView, Where::OffView}) sizes(later, *items, where, true, true);
        requests.insert(requests.end(), later.begin(), later.end());
    } catch (const ContentError&) {
        // drawing it names the broken sprite
    }
    sprites_.prefetch(requests);
}

}  // namespace mk
