/*
 * Sets the main menu in motion and leads on to the hub. start() announces "Selection" as the next
 * scene and launches fly_in(), which sees to the music and the banner before it moves the pieces.
 * play_btn() then loads that scene.
 */
#include "shell/MainMenu_Script.h"

#include "platform/engine.h"
#include "shell/GameManager.h"

namespace mk {

namespace {
struct Piece {
    const char* object;
    Vec2 to;
    Ease ease;
};
// Each group flies in together, 0.3 s after the one before.
const std::vector<std::vector<Piece>> kFlyIn = {
    {{"Kit", {-0.09f, -1.15f}, Ease::OutBounce}},
    {{"T2", {-2.14f, -0.53f}, Ease::OutBack},
     {"T1", {-2.34f, -1.87f}, Ease::OutBack},
     {"Brush", {-1.98f, -3.02f}, Ease::OutBack}},
    {{"NailPolish", {2.19f, -0.91f}, Ease::OutBack},
     {"Dryer", {1.84f, -2.53f}, Ease::OutBack},
     {"Kit2", {0.08f, -3.08f}, Ease::OutBack}},
    {{"Play_Button", {-1.38f, 1.35f}, Ease::OutBounce}},
    {{"Title", {-2.06f, 5.47f}, Ease::OutBack}},
};
}  // namespace

void MainMenu_Script::start() {
    engine().expect_scene("Selection");
    start_routine("fly_in", fly_in());
}

Routine MainMenu_Script::fly_in() {
    AudioSource& music = find("Bg_Sound").audio_source();
    // The music object survives scene loads, so on a return to the menu it may be playing already
    // and must not start over.
    if (GameManager::Instance().sound == 0 && !music.is_playing()) music.play();
    engine().ads().show_banner();
    co_await wait(0.3);
    for (std::size_t i = 0; i < kFlyIn.size(); ++i) {
        // The moves are not awaited, so a group's pieces fly together; the five groups start at
        // 0.3, 0.6, 0.9, 1.2 and 1.5 s.
        for (const Piece& p : kFlyIn[i]) move(find(p.object), p.to, 0.3).ease(p.ease);
        if (i + 1 < kFlyIn.size()) co_await wait(0.3);
    }
}

Routine MainMenu_Script::play_btn() {
    co_await wait(0.3);
    engine().load_scene("Selection");
}

}  // namespace mk
