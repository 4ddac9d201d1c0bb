// Everything a child must see or touch is drawn inside the view, clear of its edges: the built-in
// player makes all five cosmetics, and at every frame each object she can tap or drag (at rest)
// and each hint hand that is shown (along its whole swing) lies inside the view with a margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/runner/autoplay.h"
#include "fixtures/fixture.h"
#include "making/Making_Drag.h"

namespace mk {
namespace {

constexpr float kMargin = 0.06f;  // world units: a dozen pixels of a phone 1080 wide

struct Box {
    float x_min = 1e9f, x_max = -1e9f, y_min = 1e9f, y_max = -1e9f;
};

class InViewDriver : public HeadlessDriver {
  public:
    explicit InViewDriver(Engine& e) : HeadlessDriver(e, 60) {}
    void frame() override {
        HeadlessDriver::frame();
        check();
    }
    std::map<std::string, std::string> outside;  // "scene: object" -> where it was drawn

  private:
    bool moving(const SceneObject& o) {
        for (const SceneObject* p = &o; p; p = p->parent())
            if (engine().tweens().running_on(*p)) return true;
        return false;
    }
    static bool hand(const SceneObject& o) {
        return o.name().starts_with("Indication") || o.name() == "Nudge";
    }
    void check() {
        Engine& e = engine();
        if (e.gate().open() || e.ads().covering()) return;
        for (const auto& owned : e.objects()) {
            const SceneObject& o = *owned;
            if (!o.active() || !o.sprite || !o.sprite->enabled || o.sprite->sprite.empty()) continue;
            bool shown_hand = hand(o);
            bool touchable =
                o.collider && o.collider->enabled && ((o.button && o.button->enabled) || o.get<MakingDrag>());
            // What she drags out of the view herself is hers to bring back.
            bool at_rest = !moving(o) && e.input().pressed() != &o;
            if (!shown_hand && !(touchable && at_rest)) continue;
            Vec3 c = o.position();
            // Parked out of view, waiting to fly in: not seen yet.
            if (std::fabs(c.x) > Camera::kHalfWidth || std::fabs(c.y) > Camera::kHalfHeight) continue;
            auto size = e.resources().sprite_size(o.sprite->sprite);
            if (!size) continue;
            Affine m = o.world_matrix();
            Box b;
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f}) {
                    Vec3 p = m.apply({sx * size->x, sy * size->y, 0});
                    b = {std::min(b.x_min, p.x), std::max(b.x_max, p.x), std::min(b.y_min, p.y),
                         std::max(b.y_max, p.y)};
                }
            if (b.x_min >= -Camera::kHalfWidth + kMargin && b.x_max <= Camera::kHalfWidth - kMargin &&
                b.y_min >= -Camera::kHalfHeight + kMargin && b.y_max <= Camera::kHalfHeight - kMargin)
                continue;
            std::string key = e.scene_name() + ": '" + o.path() + "'";
            if (!outside.contains(key))
                outside[key] = "x [" + std::to_string(b.x_min) + ", " + std::to_string(b.x_max) + "], y [" +
                               std::to_string(b.y_min) + ", " + std::to_string(b.y_max) + "]";
        }
    }
};

TEST(InView, EverythingAChildTouchesOrIsShownLiesInsideTheViewThroughTheWholeGame) {
    for (std::uint64_t seed : {1, 2}) {
        test::reset_game_state();
        test::TestGame game;
        game->load_scene_now("Title");
        InViewDriver driver(game.engine());
        Options options;
        options.seed = seed;
        ASSERT_NO_THROW(run_autoplay(driver, options));
        for (const auto& [what, where] : driver.outside)
            ADD_FAILURE() << what << " is drawn at " << where << ", not inside the view with a margin of "
                          << kMargin << " (seed " << seed << ")";
    }
}

}  // namespace
}  // namespace mk
