// The audio model: "playing" means the clip really is playing, in game time.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

// Plays the sources of a small scene and moves game time forward, reading back their state,
// position and trace lines. The scene is loaded anew for each test and no frame is run in the
// setup, so a test sees the sources just as the load left them.
class AudioScene : public ::testing::Test {
  protected:
    void SetUp() override { g->load_scene_now("audio"); }
    AudioSource& source(const char* name) { return g->get(name).audio_source(); }
    TestGame g;
};

TEST_F(AudioScene, LengthComesFromTheClip) {
    EXPECT_EQ(source("Click").length, to_ticks(0.12));  // button_click is 0.12 s
    EXPECT_GT(source("Loop").length, 0);
}

TEST_F(AudioScene, AOneShotStopsByItselfAtItsEnd) {
    AudioSource& click = source("Click");
    EXPECT_FALSE(click.is_playing());
    click.play();
    g.run(0.1);
    EXPECT_TRUE(click.is_playing());
    g.run(0.05);  // past 0.12 s
    EXPECT_FALSE(click.is_playing());
    EXPECT_EQ(click.state(), AudioSource::State::Stopped);
    EXPECT_EQ(click.position(), 0);

    click.play();  // plays again from the start
    EXPECT_TRUE(click.is_playing());
    // Only a play from the start lasts this long: going on from 0.1 s, the clip would have ended
    // at 0.12 s.
    g.run(0.1);
    EXPECT_TRUE(click.is_playing());
}

TEST_F(AudioScene, ALoopingOneGoesOn) {
    AudioSource& loop = source("Loop");
    loop.play();
    // Ten full passes and a little more, so the position has wrapped and lies inside a later pass.
    g.run(10 * to_seconds(loop.length) + 0.05);
    EXPECT_TRUE(loop.is_playing());
    EXPECT_LT(loop.position(), loop.length);
    loop.stop();
    EXPECT_FALSE(loop.is_playing());
    EXPECT_TRUE(g.traced("\"ev\":\"sound\",\"obj\":\"Loop\",\"action\":\"stop\""));
}

TEST_F(AudioScene, PauseKeepsThePlaceAndPlayResumesThere) {
    AudioSource& click = source("Click");
    click.play();
    const unsigned serial = click.serial();
    g.run(0.05);
    click.pause();
    const Ticks at = click.position();
    EXPECT_GT(at, 0);
    // Far longer than the 0.12 s clip, so paused time would show if it counted.
    g.run(1);
    EXPECT_FALSE(click.is_playing());
    EXPECT_EQ(click.position(), at);
    click.play();
    EXPECT_TRUE(click.is_playing());
    EXPECT_EQ(click.position(), at);
    EXPECT_EQ(click.serial(), serial) << "a resume is not a restart";
    g.run(0.05);
    EXPECT_TRUE(click.is_playing());
    g.run(0.05);
    EXPECT_FALSE(click.is_playing()) << "0.15 s of play in all; the clip is 0.12 s";
}

TEST_F(AudioScene, PlayOnStartPlaysWithTheScene) {
    EXPECT_TRUE(source("Jingle").is_playing());
    EXPECT_TRUE(g.traced("\"ev\":\"sound\",\"obj\":\"Jingle\",\"action\":\"play\""));
    // The extra 0.02 s is a little more than one frame.
    g.run(to_seconds(source("Jingle").length) + 0.02);
    EXPECT_FALSE(source("Jingle").is_playing());
}

}  // namespace
}  // namespace mk
