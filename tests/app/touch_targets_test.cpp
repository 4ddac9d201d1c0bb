// Small fingers: every box a finger presses in the game's scenes (a tap button's, a drag's, a
// blocker's) is at least kMinTouchSide world units a side, as the scene file places it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "fixtures/fixture.h"

namespace mk {
namespace {

float side(const Affine& m, Vec3 axis) {
    Vec3 v = m.apply_vector(axis);
    return std::sqrt(v.x * v.x + v.y * v.y);
}

TEST(TouchTargets, EveryColliderOfEverySceneIsAFingerWide) {
    namespace fs = std::filesystem;
    int scenes = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(MK_SOURCE_CONTENT) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::string scene = entry.path().stem().string();
        test::reset_game_state();
        test::TestGame game;
        game->load_scene_now(scene);
        ++scenes;
        for (const auto& o : game->objects()) {
            if (!o->collider) continue;
            Affine m = o->world_matrix();
            float w = o->collider->size.x * side(m, {1, 0, 0}), h = o->collider->size.y * side(m, {0, 1, 0});
            EXPECT_TRUE(w >= kMinTouchSide - 1e-4f && h >= kMinTouchSide - 1e-4f)
                << "scene '" << scene << "': the collider of '" << o->path() << "' is " << w << " x " << h
                << " world units, less than " << kMinTouchSide << " a side";
        }
    }
    EXPECT_GE(scenes, 7);
}

}  // namespace
}  // namespace mk
