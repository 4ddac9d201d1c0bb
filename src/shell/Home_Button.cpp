#include "shell/Home_Button.h"

#include "game/timings.h"
#include "platform/engine.h"
#include "shell/GameManager.h"

namespace mk {

bool Home_Button::armed() const { return engine().now() <= armed_until_; }

void Home_Button::home_btn() {
    SceneObject& button = object();
    if (armed()) {
        button.tap_button().enabled = false;
        start_routine("leave", leave());
        return;
    }
    armed_until_ = engine().now() + to_ticks(kSecondTap);
    // Eight half-beats of a quarter second: it pulses for the two seconds and ends at rest.
    scale(button, {button.local_scale().x * 1.25f, button.local_scale().y * 1.25f}, 0.25)
        .loops(8, Loop::Yoyo);
    if (button.audio) button.audio_source().play();
}

Routine Home_Button::leave() {
    co_await wait(kStepTime);
    GameManager::Instance().scene_name = "home";
    engine().load_scene("Loading");
}

}  // namespace mk
