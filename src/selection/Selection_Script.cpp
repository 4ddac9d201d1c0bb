/*
 * Runs the hub scene. start() brings locks, mirror, icons and volumes in line with the store and
 * GameManager, and update() answers refused taps and dims the arrows each frame. The button
 * methods are reached by message: some page the strip or change a setting at once, while those
 * that leave the scene are routines that wait kStepTime first. The sound and voice flags live in
 * GameManager, and settings_open_ guards the settings popup.
 */
#include "selection/Selection_Script.h"

#include "game/cosmetics.h"
#include "game/timings.h"
#include "platform/build_settings.h"
#include "platform/engine.h"
#include "shell/GameManager.h"
#include "shell/volumes.h"

namespace mk {

void Selection_Script::update() {
    answer_locked_taps();
    dim_dead_arrows();
}

void Selection_Script::start() {
    engine().expect_scene("Loading");  // where every card leads: the player can make it ahead
    for (const Cosmetic& c : cosmetics()) {
        // Only exactly 1 unlocks; the content's locked look stays otherwise.
        if (!c.unlock_key || engine().store().get(c.unlock_key) != 1) continue;
        find(hub_lock_bg(c)).sprite_renderer().enabled = false;
        find(hub_lock(c)).sprite_renderer().enabled = false;
        find(c.hub_button).tap_button().enabled = true;
    }
    // One made cosmetic is enough to show the mirror, hence the break. Until then the mirror is
    // left as the scene has it, and Vanity is not announced as a likely next scene.
    for (const Cosmetic& c : cosmetics())
        if (is_made(c, engine().store())) {
            SceneObject& mirror = find("Mirror");
            mirror.sprite_renderer().enabled = true;
            mirror.box_collider().enabled = true;
            mirror.tap_button().enabled = true;
            engine().expect_scene("Vanity");
            break;
        }
    // In both flags 0 means on and 1 means off. Any other value leaves the icon from the scene in
    // place.
    const GameManager& g = GameManager::Instance();
    if (g.sound == 0) find("Sound_Button").ui_image().sprite = engine().load_sprite("sound-on");
    if (g.sound == 1) find("Sound_Button").ui_image().sprite = engine().load_sprite("sound-off");
    if (g.voiceover == 0) find("Voice_Over_Button").ui_image().sprite = engine().load_sprite("on");
    if (g.voiceover == 1) find("Voice_Over_Button").ui_image().sprite = engine().load_sprite("off");
    apply_volumes(engine());
    // May start the glow routine, which waits before it moves the strip, so the rest of start() is
    // done first.
    greet_new_cosmetic();
    for (Volume v : {Volume::Music, Volume::Effects})
        volume_button(v).ui_image().sprite = engine().load_sprite(volume_sprite(v, volume_step(engine(), v)));
}

// Exact comparisons: a tap while the strip still moves does nothing.
void Selection_Script::next() {
    // The comparison with == holds because a finished tween writes its exact end value. From
    // kPage1 the strip goes to -7.8, and from there to -15.44; on the last page no branch matches
    // and the tap does nothing.
    SceneObject& strip = find("Container");
    float x = strip.local_position().x;
    if (x == kPage1)
        move_local_x(strip, kPage2, kStepTime);
    else if (x == kPage2)
        move_local_x(strip, kPage3, kStepTime);
}

void Selection_Script::back() {
    SceneObject& strip = find("Container");
    float x = strip.local_position().x;
    if (x == kPage3)
        move_local_x(strip, kPage2, kStepTime);
    else if (x == kPage2)
        move_local_x(strip, kPage1, kStepTime);
}

Routine Selection_Script::vanity_btn() {
    co_await wait(kStepTime);
    engine().load_scene("Vanity");
}

Routine Selection_Script::go_to_market(const char* cosmetic) {
    co_await wait(kStepTime);
    GameManager& g = GameManager::Instance();
    // Both fields are set before Loading is asked for, so the choice is already in GameManager
    // when the scene changes.
    g.object_name = cosmetic;
    g.scene_name = "market";
    engine().load_scene("Loading");
}

Routine Selection_Script::home() {
    co_await wait(kStepTime);
    engine().load_scene("MainMenu");
}

// Not over a prompt that is up: the settings wait until it has been answered.
Routine Selection_Script::setting_btn() {
    if (settings_open_ || popup_in_front(engine(), this)) co_return;
    // Set before the wait, so a second tap during kStepTime returns at the check above and does
    // not open the popup twice.
    settings_open_ = true;
    co_await wait(kStepTime);
    // The collider is on only while the settings are open; cross_btn() switches it off again.
    find("Care").box_collider().enabled = true;
    dim(*this, true);
    move(find("Setting_PopUp"), {0, 63}, kStepTime).ease(Ease::Linear);
}

void Selection_Script::cross_btn() {
    find("Care").box_collider().enabled = false;
    move(find("Setting_PopUp"), {0, 987.5f}, kStepTime).ease(Ease::Linear);
    // Cleared before lift_dimming(), so popup_open() already answers false when the dimming is
    // lifted.
    settings_open_ = false;
    lift_dimming(*this, *this);
}

// Every link waits behind the parental gate.
void Selection_Script::more_btn() {
    // The link is opened inside the callback, so nothing happens here until the gate calls it.
    engine().gate().ask([this] {
        engine().browser().open(store_url(build::kStoreHost, std::string(build::kStorePath) + "developer",
                                          "id", build::kDeveloperName));
    });
}

void Selection_Script::rate_btn() {
    engine().gate().ask([this] {
        engine().browser().open(store_url(build::kStoreHost, std::string(build::kStorePath) + "details", "id",
                                          build::kApplicationId));
    });
}

void Selection_Script::privacy_btn() {
    engine().gate().ask([this] { engine().browser().open(build::kPrivacyUrl); });
}

// Flips the flag, the icon and the music together. The icon shows the new state, not what the next
// tap would do, and matches what start() picks for the same flag.
void Selection_Script::sound_btn() {
    GameManager& g = GameManager::Instance();
    UiImage& icon = find("Sound_Button").ui_image();
    AudioSource& music = find("Bg_Sound").audio_source();
    if (g.sound == 0) {
        icon.sprite = engine().load_sprite("sound-off");
        g.sound = 1;
        music.pause();
    } else if (g.sound == 1) {
        icon.sprite = engine().load_sprite("sound-on");
        g.sound = 0;
        music.play();
    }
}

// Shared by start() and both volume buttons, so the object names stand in one place.
SceneObject& Selection_Script::volume_button(Volume which) {
    return find(which == Volume::Music ? "Music_Volume" : "Effects_Volume");
}

void Selection_Script::music_volume_btn() {
    // The step comes back from the change itself, so the icon shows the volume just set.
    int step = turn_volume(engine(), Volume::Music);
    volume_button(Volume::Music).ui_image().sprite = engine().load_sprite(volume_sprite(Volume::Music, step));
}

// The popup's own sound lets a parent hear the new effects volume at once.
void Selection_Script::effects_volume_btn() {
    int step = turn_volume(engine(), Volume::Effects);
    volume_button(Volume::Effects).ui_image().sprite =
        engine().load_sprite(volume_sprite(Volume::Effects, step));
    find("PopUp_Sound").audio_source().play();
}

// Changes only the flag and the icon; unlike sound_btn() it neither starts nor stops a sound here.
void Selection_Script::voice_over_btn() {
    GameManager& g = GameManager::Instance();
    UiImage& icon = find("Voice_Over_Button").ui_image();
    if (g.voiceover == 0) {
        icon.sprite = engine().load_sprite("off");
        g.voiceover = 1;
    } else if (g.voiceover == 1) {
        icon.sprite = engine().load_sprite("on");
        g.voiceover = 0;
    }
}

}  // namespace mk
