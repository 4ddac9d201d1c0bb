// The selection hub on its real scene.
#include <gtest/gtest.h>

#include "fixtures/fixture.h"
#include "game/cosmetics.h"
#include "selection/Selection_Script.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

using test::TestGame;

// GameManager is one instance for the whole process, so the flow and sound settings one test
// leaves would reach the next. SetUp clears them; saved keys belong to the store of each TestGame
// and start fresh with it.
class Hub : public ::testing::Test {
  protected:
    void SetUp() override { test::reset_game_state(); }
    // Not part of SetUp, because several tests must put saved keys or flow values in place before
    // the scene loads.
    void open() {
        game->load_scene_now("Selection");
        game.frame();
    }
    // The pages lie side by side on one strip, and its x tells which one is in view: 0 for the
    // first, -7.8 for the second, -15.44 for the third.
    float page() { return game->get("Container").local_position().x; }
    std::string image(const char* name) { return game->get(name).ui_image().sprite; }
    TestGame game;
};

TEST_F(Hub, OnlyAKeyOfExactlyOneUnlocks) {
    // 2 and -1 are here because a plain "not zero" check would wrongly unlock on them.
    for (int value : {0, 1, 2, -1}) {
        // A game of its own for each value, so the keys of one round cannot leak into the next.
        TestGame g;
        for (const Cosmetic& c : cosmetics())
            if (c.unlock_key) g.store().set(c.unlock_key, value);
        g->load_scene_now("Selection");
        g.frame();
        for (const Cosmetic& c : cosmetics()) {
            SCOPED_TRACE(std::string(c.hub_button) + " with key " + std::to_string(value));
            // A cosmetic without an unlock key is open whatever is saved; the others need exactly
            // 1.
            bool unlocked = !c.unlock_key || value == 1;
            EXPECT_EQ(g->find_any(c.hub_button)->tap_button().enabled, unlocked);
            // Keyless cosmetics are not checked for a padlock or its background; for the others
            // both must show exactly while the button is off.
            if (!c.unlock_key) continue;
            EXPECT_EQ(g->find_any(hub_lock(c))->sprite_renderer().enabled, !unlocked);
            EXPECT_EQ(g->find_any(hub_lock_bg(c))->sprite_renderer().enabled, !unlocked);
        }
    }
}

TEST_F(Hub, PagesOneAtATimeAndStopsAtTheEnds) {
    open();
    game.tap_message("back");  // page 1: nothing
    game.run(0.5);
    EXPECT_EQ(page(), 0.0f);
    game.tap_message("next");
    // If this tap counted, the strip would end up somewhere other than page 2. The half second
    // that follows lets the slide finish, so the next tap is accepted again.
    game.tap_message("next");  // while the strip still moves: nothing
    game.run(0.5);
    EXPECT_EQ(page(), -7.8f);
    game.tap_message("next");
    game.run(0.5);
    // The pages are not evenly spaced: the first step is 7.8 and the second 7.64, so a page's
    // place cannot be worked out by multiplying.
    EXPECT_EQ(page(), -15.44f);
    game.tap_message("next");  // page 3: nothing
    game.run(0.5);
    EXPECT_EQ(page(), -15.44f);
    game.tap_message("back");
    game.run(0.5);
    EXPECT_EQ(page(), -7.8f);
}

TEST_F(Hub, MusicToggleShowsAndPausesAndStaysOffAcrossTheMenu) {
    // Begins on the main menu and not with open(), because the music is started there and the
    // toggle needs it playing.
    game->load_scene_now("MainMenu");
    game.run(1);
    game->load_scene("Selection");
    game.frame();
    game.frame();
    EXPECT_EQ(image("Sound_Button"), "sound-on");
    game.tap_message("sound_btn");
    EXPECT_EQ(image("Sound_Button"), "sound-off");
    // The settings count the other way round from what their names suggest: 1 is off and 0 is on.
    EXPECT_EQ(GameManager::Instance().sound, 1);
    EXPECT_EQ(game->get("Bg_Sound").audio_source().state(), AudioSource::State::Paused);

    game.tap_message("home");
    game.run(0.5);
    ASSERT_EQ(game->scene_name(), "MainMenu");
    // Time enough for the menu to start its music, as it does on a visit with the sound on; the
    // setting must hold it back.
    game.run(1);
    EXPECT_FALSE(game->get("Bg_Sound").audio_source().is_playing());
    game->load_scene("Selection");
    game.frame();
    game.frame();
    EXPECT_EQ(image("Sound_Button"), "sound-off");

    game.tap_message("sound_btn");
    EXPECT_EQ(image("Sound_Button"), "sound-on");
    EXPECT_TRUE(game->get("Bg_Sound").audio_source().is_playing());
}

TEST_F(Hub, VoiceOverToggleChangesOnlyItsSprite) {
    open();
    EXPECT_EQ(image("Voice_Over_Button"), "on");
    game.tap_message("voice_over_btn");
    EXPECT_EQ(image("Voice_Over_Button"), "off");
    EXPECT_EQ(GameManager::Instance().voiceover, 1);
    // The two toggles are separate settings, so switching the voice off must leave sound at 0,
    // which is on.
    EXPECT_EQ(GameManager::Instance().sound, 0);
    game.tap_message("voice_over_btn");
    EXPECT_EQ(image("Voice_Over_Button"), "on");
}

TEST_F(Hub, SettingsPopupOpensAfterAPauseAndClosesAtOnce) {
    open();
    game.tap_message("setting_btn");
    // Nothing has changed right after the tap. The collider and the dimming come on within 0.3 s,
    // and the popup has slid to y = 63 by 0.7 s.
    EXPECT_FALSE(game->get("Care").box_collider().enabled);
    game.run(0.3);
    EXPECT_TRUE(game->get("Care").box_collider().enabled);
    EXPECT_TRUE(game->get("Black_Image").ui_image().enabled);
    game.run(0.4);
    EXPECT_FLOAT_EQ(game->get("Setting_PopUp").local_position().y, 63.0f);
    game.tap_message("cross_btn");
    // On closing, the collider and the dimming go off with the tap itself, while the popup still
    // needs time to slide back up to 987.5.
    EXPECT_FALSE(game->get("Care").box_collider().enabled);
    EXPECT_FALSE(game->get("Black_Image").ui_image().enabled);
    game.run(0.4);
    EXPECT_FLOAT_EQ(game->get("Setting_PopUp").local_position().y, 987.5f);
}

TEST_F(Hub, LinksAreBuiltFromTheBuildSettings) {
    open();
    game.tap_message("setting_btn");
    // Covers the pause before the popup and its slide, so the buttons are in place when tapped.
    game.run(0.7);
    for (const char* m : {"more_btn", "rate_btn", "privacy_btn"}) {
        game.tap_message(m);
        // On the first round nothing may have been opened yet. On later rounds the list already
        // holds the earlier links, so an open gate is what satisfies the check.
        EXPECT_TRUE(game->browser().opened().empty() || game->gate().open())
            << "opened before the gate: " << m;
        game->gate().answer(game->gate().question().answer);
    }
    // The addresses come in the order of the taps: the developer page, the app's own page, then
    // the privacy page, which is checked for its https start alone.
    const auto& urls = game->browser().opened();
    ASSERT_EQ(urls.size(), 3u);
    EXPECT_NE(urls[0].find("/store/apps/developer?id="), std::string::npos);
    EXPECT_NE(urls[1].find("/store/apps/details?id="), std::string::npos);
    for (const auto& u : urls) EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
    EXPECT_EQ(urls[0].find(' '), std::string::npos);  // the developer name is percent-encoded
}

TEST_F(Hub, ALinkOpensOnlyAfterTheGateIsPassed) {
    open();
    game.tap_message("setting_btn");
    game.run(0.7);
    ParentalGate& gate = game->gate();
    game.tap_message("rate_btn");
    ASSERT_TRUE(gate.open());
    EXPECT_TRUE(game->browser().opened().empty());
    // A wrong answer closes the gate, and so does close() without an answer. Both are traced as
    // failed, hence the count of 2 below, and neither opens the link.
    gate.answer(gate.question().answer + 1);  // a wrong answer
    EXPECT_FALSE(gate.open());
    game.tap_message("privacy_btn");
    gate.close();
    EXPECT_TRUE(game->browser().opened().empty());
    EXPECT_EQ(game.count_traced("\"ev\":\"gate\",\"action\":\"failed\""), 2);
    game.tap_message("privacy_btn");
    game.run(5);  // the wrong answer's lockout
    // The question is read again at this point and not remembered from the first gate, so the
    // answer fits whatever is being asked now.
    gate.answer(gate.question().answer);
    // Three taps on links, one passed gate, one page opened: the two refused links are not opened
    // late.
    EXPECT_EQ(game->browser().opened().size(), 1u);
    EXPECT_TRUE(game.traced("\"ev\":\"gate\",\"action\":\"passed\""));
}

TEST_F(Hub, ACosmeticButtonSetsTheFlowAndGoesThroughTheRouter) {
    // The key must be saved before the hub opens, or the button would be locked.
    game.store().set("mascara", 1);
    open();
    game.tap_message("next");
    game.run(0.5);
    game.tap_message("eyebrow");
    game.run(0.4);
    EXPECT_EQ(game->scene_name(), "Loading");
    // The message and the flow use different words: "eyebrow" sets object_name to "mascara". The
    // scene_name "market" is a key that the Loading scene turns into Market_Scene, not a scene's
    // own name.
    EXPECT_EQ(GameManager::Instance().object_name, "mascara");
    EXPECT_EQ(GameManager::Instance().scene_name, "market");
}

TEST_F(Hub, HomeAndBackKeepsTheFlow) {
    // Set before the hub opens, so the check covers both ways of losing the flow: on entering the
    // hub and on leaving it for the menu.
    GameManager::Instance().object_name = "lipstick";
    GameManager::Instance().scene_name = "market";
    open();
    game.tap_message("home");
    game.run(0.4);
    EXPECT_EQ(game->scene_name(), "MainMenu");
    EXPECT_EQ(GameManager::Instance().object_name, "lipstick");
    EXPECT_EQ(GameManager::Instance().scene_name, "market");
}

// Each volume steps down to silent and round to full again, kept for the next launch.
TEST_F(Hub, EachVolumeTapIsOneStepQuieterSilentComesRoundToFullAndIsKept) {
    open();
    game.tap_message("setting_btn");
    game.run(0.7);
    EXPECT_FLOAT_EQ(game->mix_levels().music, 1);
    // Quarter steps down from 1; the tap after silence goes back to full, and one more shows that
    // the round goes on. The loop therefore ends at 0.75, which the second game below expects.
    const float steps[] = {0.75f, 0.5f, 0.25f, 0, 1, 0.75f};
    for (float want : steps) {
        game.tap_object("Music_Volume");
        EXPECT_FLOAT_EQ(game->mix_levels().music, want);
        // The picture is numbered by quarters of the volume: 0.75 * 4 = 3, and silence is picture
        // 0.
        EXPECT_EQ(game->get("Music_Volume").ui_image().sprite,
                  "Selection/Music_Volume_" + std::to_string(static_cast<int>(want * 4)));
    }
    EXPECT_FLOAT_EQ(game->mix_levels().effects, 1) << "the music's button turned the effects";
    game.tap_object("Effects_Volume");
    EXPECT_FLOAT_EQ(game->mix_levels().effects, 0.75f);
    EXPECT_TRUE(game.traced("\"obj\":\"PopUp_Sound\"")) << "no sound to hear the new volume by";

    // Stands for the next launch: a new game with a new store, given just the two saved numbers.
    // Its levels and its button picture must follow from those alone.
    test::TestGame later;
    later.store().set("music_quieter", game.store().get("music_quieter"));
    later.store().set("effects_quieter", game.store().get("effects_quieter"));
    later->load_scene_now("Selection");
    later.frame();
    EXPECT_FLOAT_EQ(later->mix_levels().music, 0.75f);
    EXPECT_FLOAT_EQ(later->mix_levels().effects, 0.75f);
    EXPECT_EQ(later->get("Effects_Volume").ui_image().sprite, "Selection/Effects_Volume_3");
}

// Wherever a child taps a locked card, corner or padlock, it answers "not yet".
TEST_F(Hub, ALockedCardSaysNotYetWhereverItIsTapped) {
    open();
    Vec3 c = game->get("EyeShade").position();
    int taps = 0;
    // Offsets from the card's centre: near the middle, three of its corners, and a point low on
    // the card.
    for (Vec2 d :
         {Vec2{0, 0.15f}, Vec2{-1.7f, 1.55f}, Vec2{1.7f, -1.55f}, Vec2{1.7f, 1.55f}, Vec2{0, -1.1f}}) {
        game.tap({c.x + d.x, c.y + d.y});
        ++taps;
        // Wherever the tap lands, the refusal must name the card itself and not some smaller
        // object in front of it, and each tap must play the sound once more.
        EXPECT_EQ(game->input().refusal().object, &game->get("EyeShade")) << d.x << ", " << d.y;
        EXPECT_EQ(game.count_traced("\"obj\":\"Locked_Sound\",\"action\":\"play\""), taps);
    }
    game.tap(Vec2{c.x, c.y + 3});  // the open blush-on card says nothing
    game.run(1);
    EXPECT_EQ(game.count_traced("Locked_Sound"), taps);
}

TEST_F(Hub, ANewlyUnlockedCosmeticIsPagedToAndGlowsOnceThenNotAgain) {
    // Both keys are new to this store, so there are two candidates; the hub pages to the lipstick
    // on page 2 and leaves the eyeshade on page 1 without a glow.
    for (const char* k : {"eyeshade", "lipstick"}) game.store().set(k, 1);
    open();
    EXPECT_EQ(page(), Selection_Script::kPage1);
    game.run(0.8);
    EXPECT_EQ(page(), Selection_Script::kPage2) << "the lipstick waits on page 2";
    EXPECT_TRUE(game->get("Unlock_Glow").sprite_renderer().enabled);
    // There is one glow object, and it is hung under the card it lights, so it moves along with
    // the strip.
    EXPECT_EQ(game->get("Unlock_Glow").parent(), &game->get("Lipstick"));
    game.run(1);
    EXPECT_FALSE(game->get("Unlock_Glow").sprite_renderer().enabled);
    // The saved number equals the count of keys set above. The second game below starts with the
    // same keys and this number, and so finds nothing new to show.
    EXPECT_EQ(game.store().get(Selection_Script::kSeenKey), 2);
    EXPECT_EQ(game.count_traced("\"obj\":\"Unlock_Sound\""), 1);
    // Paging still works from there: the strip stands exactly on the page.
    game.tap_message("next");
    game.run(0.5);
    EXPECT_EQ(page(), Selection_Script::kPage3);

    test::TestGame again;  // the next visit: nothing new
    again.store().set("eyeshade", 1);
    again.store().set("lipstick", 1);
    again.store().set(Selection_Script::kSeenKey, 2);
    again->load_scene_now("Selection");
    again.run(2);
    EXPECT_EQ(again->get("Container").local_position().x, Selection_Script::kPage1);
    EXPECT_FALSE(again.traced("Unlock_Sound"));
}

TEST_F(Hub, TheArrowThatLeadsNowhereLooksDisabled) {
    open();
    auto alpha = [&](const char* arrow) { return game->get(arrow).sprite_renderer().color.a; };
    game.frame();
    EXPECT_LT(alpha("Back_Button"), 1);
    EXPECT_EQ(alpha("Next_Button"), 1);
    // Two steps lead from page 1 to page 3. Each waits for the slide to end, because a tap during
    // it is ignored.
    for (int i = 0; i < 2; ++i) {
        game.tap_message("next");
        game.run(0.5);
    }
    EXPECT_EQ(alpha("Back_Button"), 1);
    EXPECT_LT(alpha("Next_Button"), 1);
}

}  // namespace
}  // namespace mk
