#include "shell/Account_Splash_Script.h"

#include "platform/engine.h"
#include "shell/volumes.h"

namespace mk {

void Account_Splash_Script::start() {
    apply_volumes(engine());  // the title jingle already plays at the chosen music volume
    engine().expect_scene("Splash");
    engine().expect_scene("MainMenu");
    start_routine("intro", intro());
}

Routine Account_Splash_Script::intro() {
    SceneObject& sound = find("Sound");
    if (!sound.audio_source().is_playing()) sound.audio_source().play();
    co_await wait(0.5);

    SceneObject& title = find("Title");
    title.sprite_renderer().enabled = true;
    scale(title, {1.3f, 1.3f}, 0.5).ease(Ease::OutBounce);
    co_await wait(2.5);

    // The jingle plays on into the splash, which stops it.
    sound.mark_survive();
    engine().load_scene("Splash");
}

}  // namespace mk
