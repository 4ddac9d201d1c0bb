/*
 * Holds the player at the privacy panel until the store remembers an acceptance, then plays the
 * loading bar and goes to the main menu. start() takes that path at once if "accept" is already 1;
 * otherwise Accept() does.
 */
#include "shell/SplashManager.h"

#include "platform/build_settings.h"
#include "platform/engine.h"
#include "shell/loading_bar.h"

namespace mk {

SplashManager::SplashManager() : url(build::kPrivacyUrl) {}

void SplashManager::start() {
    if (!policyPanel)
        throw ContentError("scene '" + engine().scene_name() +
                           "': SplashManager's field policyPanel is not set");
    engine().ads().initialise();
    engine().expect_scene("MainMenu");
    if (engine().store().get("accept") == 1) {
        policyPanel->set_active(false);
        start_routine("routine", routine());
    } else if (loading) {
        loading->set_active(false);  // nothing loads while the panel waits: no "Loading" under it
    }
}

void SplashManager::Accept() {
    engine().store_key("accept", 1);
    // Read back from the store, so the panel stays up if the acceptance was not kept.
    if (engine().store().get("accept") == 1) {
        policyPanel->set_active(false);
        start_routine("routine", routine());
    }
}

void SplashManager::Policy() {
    engine().gate().ask([this] { engine().browser().open(url); });
}

Routine SplashManager::routine() {
    // start() hides this while the panel waits, so it has to come back before the bar runs.
    if (loading) loading->set_active(true);
    co_await loading_bar(*this);
    find("Sound").audio_source().stop();
    engine().load_scene("MainMenu");
}

}  // namespace mk
