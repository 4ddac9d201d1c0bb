// The state between the events, as golden traces keep it: what changed, every 0.1 s.
#include "platform/state_trace.h"

#include <gtest/gtest.h>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Couples a game with a state trace that reads its engine. Members are initialized in declaration
// order, so game has to stay declared before state.
struct Traced {
    TestGame game;
    StateTrace state{game.engine()};
    std::vector<std::string> states() {
        std::vector<std::string> out;
        for (const auto& l : game.trace())
            if (l.find("\"ev\":\"state\"") != std::string::npos) out.push_back(l);
        return out;
    }
    void run(double seconds) {
        // The end time is fixed before the first frame and only whole frames run, so the clock may
        // stop slightly past it. after_frame follows each frame so that it samples what that frame
        // produced.
        for (Ticks end = game->now() + to_ticks(seconds); game->now() < end;) {
            game.frame();
            state.after_frame();
        }
    }
};

TEST(StateTrace, WritesEachObjectOnceThenOnlyWhatChangesEveryTenthOfASecond) {
    Traced r;
    r.game->load_scene_now("empty");
    SceneObject& wax = r.game->spawn("Wax");
    wax.sprite = SpriteRenderer{};
    r.run(0.1);
    auto first = r.states();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(
        first[0].find(
            R"("obj":"Wax","alpha":1,"drag":false,"order":0,"pos":[0,0,0],"rot":[0,0,0],"scale":[1,1,1],"shown":true,"sprite":"")"),
        std::string::npos)
        << first[0];

    move(wax, {1, 0}, 0.3).ease(Ease::Linear);
    r.run(1);
    auto moving = r.states();
    // Three samples while it moves (the last one where it stops), then nothing more.
    ASSERT_EQ(moving.size(), 4u);
    // A linear move of 1 in 0.3 s is a third done after 0.1 s, hence 0.333. The brace right after
    // the position shows that no unchanged field is repeated.
    EXPECT_NE(moving[1].find(R"("obj":"Wax","pos":[0.333,0,0]})"), std::string::npos) << moving[1];
    EXPECT_NE(moving[3].find(R"("obj":"Wax","pos":[1,0,0]})"), std::string::npos) << moving[3];

    wax.set_active(false);
    r.run(0.1);
    EXPECT_NE(r.states().back().find(R"("obj":"Wax","active":false})"), std::string::npos);
}

TEST(StateTrace, AFasterTweenShowsInTheStateThoughNoEventChanges) {
    auto positions = [](double seconds) {
        Traced r;
        r.game->load_scene_now("empty");
        SceneObject& wax = r.game->spawn("Wax");
        move(wax, {1, 0}, seconds);
        r.run(0.5);
        return r.states();
    };
    EXPECT_EQ(positions(0.3), positions(0.3));
    // Both moves end within the 0.5 s, so the difference lies in the samples taken on the way.
    EXPECT_NE(positions(0.3), positions(0.2));
}

}  // namespace
}  // namespace mk
