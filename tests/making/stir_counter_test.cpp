// The stir counter on a small table: strokes, milestones and the end.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/stir_counter.h"
#include "making/stirring.h"

namespace mk {
namespace {

using test::TestGame;

// Hosts the counter the way a making script does.
class Stirrer : public Behaviour {
public:
    Vec3 lastPos{};
    SceneObject* obj = nullptr;
    float threshold = 0.5f;
    bool helper = false;
    int a = 0;
    int closed = 0;
    StirTable table{"Spoon", "Spoon_Sound", nullptr, nullptr, nullptr, "Bar2", false,
                    {{2, {{"Layer", 0.5f}}, nullptr, 0.5f}, {4, {}, nullptr, 1.0f}}};
    void update() override {
        run_stir_counter(*this, {lastPos, obj, threshold, helper, a}, table, "Pink", [this] { ++closed; });
    }
};

class Stirring : public ::testing::Test {
protected:
    void SetUp() override {
        game->load_scene_now("empty");
        spoon = &game->spawn("Spoon");
        spoon->collider = BoxCollider{};
        spoon->add(std::make_unique<DragBehaviour>());
        game->spawn("Spoon_Sound").audio = AudioSource{};
        game->spawn("Layer").sprite = SpriteRenderer{};
        game->spawn("Bar2");
        auto& host = game->spawn("Host");
        s = &static_cast<Stirrer&>(host.add(std::make_unique<Stirrer>()));
        s->obj = spoon;
        game.frame();
    }
    void at(float x, float y = 0) {
        spoon->set_position({x, y, 0});
        game.frame();
    }
    TestGame game;
    SceneObject* spoon = nullptr;
    Stirrer* s = nullptr;
};

TEST_F(Stirring, CountsNothingUntilSwitchedOn) {
    at(3);
    EXPECT_EQ(s->a, 0);
}

TEST_F(Stirring, StrokesAreMeasuredInXOnlyAndStrictly) {
    s->helper = true;
    at(0.5f);  // exactly 0.5 from x = 0: no stroke
    EXPECT_EQ(s->a, 0);
    at(0.5f, 3);  // vertical moves never count
    at(0.5f, -3);
    EXPECT_EQ(s->a, 0);
    at(0.5001f);
    EXPECT_EQ(s->a, 1);  // the first stroke is measured from x = 0
    EXPECT_EQ(s->lastPos.x, 0.5001f);
    at(-0.1f);
    EXPECT_EQ(s->a, 2);
}

TEST_F(Stirring, OneStrokeAFrameHoweverFarAndRestingOnAMilestoneHoldsIt) {
    s->helper = true;
    at(5);
    EXPECT_EQ(s->a, 1);
    at(-5);
    EXPECT_EQ(s->a, 2);
    game.run(3);  // resting on the milestone: its tweens restart every frame, to the same end
    EXPECT_EQ(s->a, 2);
    EXPECT_NEAR(game->get("Layer").sprite->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(game->get("Bar2").local_scale().x, 0.5f, 1e-3);
    EXPECT_TRUE(s->helper);
}

TEST_F(Stirring, TheLastMilestoneRunsOnceAndTakesTheToolAway) {
    s->helper = true;
    for (float x : {1.0f, 0.0f, 1.0f, 0.0f}) at(x);
    EXPECT_EQ(s->a, 4);
    EXPECT_FALSE(s->helper);
    EXPECT_EQ(s->closed, 1);
    game.run(1);
    EXPECT_EQ(s->closed, 1);
    EXPECT_FALSE(spoon->has<DragBehaviour>());
    EXPECT_FALSE(spoon->collider);
    EXPECT_FLOAT_EQ(game->get("Bar2").local_scale().x, 1.0f);
    at(1);  // switched off for good
    EXPECT_EQ(s->a, 4);
}

TEST(StirTables, MilestonesAscendAndEndAtTheFullBar) {
    struct Case {
        Cosmetic scene;
        bool second;
        int last;
        float full;
    };
    for (Case c : {Case{Cosmetic::Blushon, false, 120, 4.08f}, {Cosmetic::EyeShade, false, 160, 1},
                   {Cosmetic::EyeShade, true, 120, 1}, {Cosmetic::Lipstick, false, 180, 1},
                   {Cosmetic::Mascara, false, 120, 1}, {Cosmetic::NailPolish, false, 180, 1}}) {
        const StirTable& t = stir_table(c.scene, c.second);
        ASSERT_FALSE(t.milestones.empty());
        for (std::size_t i = 0; i < t.milestones.size(); ++i)
            EXPECT_EQ(t.milestones[i].count, 20 * static_cast<int>(i + 1));
        EXPECT_EQ(t.milestones.back().count, c.last);
        EXPECT_FLOAT_EQ(t.milestones.back().progress, c.full);
    }
}

}  // namespace
}  // namespace mk
