// The stir counter on a small table: strokes, milestones and the end.
#include "making/stir_counter.h"

#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "making/blushon/Blushon_Making_Script.h"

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
    StirTable table{.tool = "Spoon",
                    .tool_sound = "Spoon_Sound",
                    .progress = {.object = "Bar2", .kind = StirProgress::XScale},
                    .milestones = {{.count = 2, .fades = {{"Layer", 0.5f}}, .progress = 0.5f},
                                   {.count = 4, .progress = 1.0f}}};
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

// Every scene's tables: milestones every 20 strokes, the last one filling the bar.
template <class Script>
void expect_milestones_every_20_to_full(std::size_t counter, int last, float full) {
    const StirTable& t = stir_tables<Script>().at(counter);
    ASSERT_FALSE(t.milestones.empty());
    for (std::size_t i = 0; i < t.milestones.size(); ++i)
        EXPECT_EQ(t.milestones[i].count, 20 * static_cast<int>(i + 1));
    EXPECT_EQ(t.milestones.back().count, last);
    EXPECT_FLOAT_EQ(t.milestones.back().progress, full);
}

TEST(StirTables, MilestonesAscendAndEndAtTheFullBar) {
    expect_milestones_every_20_to_full<Blushon_Making_Script>(0, 120, 4.08f);
}

}  // namespace
}  // namespace mk
