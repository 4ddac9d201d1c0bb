/*
 * Ties the shell's scripts to the names they are registered under, and lets the automation read
 * the game state. register_shell() adds each class, some with fields to set, messages to receive
 * or, for the celebration, a list of what its scene must contain. shell_state_field() looks a
 * value up in GameManager and changes none.
 */
#include "shell/register.h"

#include <string>

#include "game/cosmetics.h"
#include "platform/engine.h"
#include "shell/Account_Splash_Script.h"
#include "shell/Celebration_Script.h"
#include "shell/GameManager.h"
#include "shell/Home_Button.h"
#include "shell/Loading_Script.h"
#include "shell/MainMenu_Script.h"
#include "shell/Prompts.h"
#include "shell/SplashManager.h"

namespace mk {

void register_shell(BehaviourRegistry& r) {
    r.add<Account_Splash_Script>("Account_Splash_Script");
    r.add<SplashManager>("SplashManager", [](TypeBuilder<SplashManager>& t) {
        // SplashManager::start() throws if policyPanel is left unset, while url has the
        // constructor's address to fall back on and loading may stay null.
        t.field("policyPanel", &SplashManager::policyPanel)
            .field("url", &SplashManager::url)
            .field("loading", &SplashManager::loading)
            .message("Accept", &SplashManager::Accept)
            .message("Policy", &SplashManager::Policy)
            .message("routine", &SplashManager::routine);
    });
    r.add<MainMenu_Script>("MainMenu_Script", [](TypeBuilder<MainMenu_Script>& t) {
        t.message("play_btn", &MainMenu_Script::play_btn);
    });
    r.add<BgSoundScript>("BgSoundScript");
    r.add<Celebration_Script>("Celebration_Script", [](TypeBuilder<Celebration_Script>& t) {
        // A missing jar is added to the problems instead of thrown, so one check can name them
        // all. The shelf is held against cosmetics(), so a cosmetic added there needs a jar here
        // too.
        t.needs([](const Celebration_Script& s, Needs& n) {
            for (const Cosmetic& c : cosmetics())
                if (!s.engine().find_any(celebration_jar(c)))
                    n.problems.push_back(std::string("cosmetic '") + c.name + "': no '" + celebration_jar(c) +
                                         "' on the celebration's shelf");
            n.objects.push_back("Banner");
            n.sounds.insert(n.sounds.end(), {"Fanfare_Sound", "Pop_Sound"});
            n.particles.insert(n.particles.end(), {"Confetti1", "Confetti2", "Confetti3"});
        });
    });
    r.add<Home_Button>("Home_Button",
                       [](TypeBuilder<Home_Button>& t) { t.message("home_btn", &Home_Button::home_btn); });
    r.add<Loading_Script>("Loading_Script");
    // wait1 is inherited, so its address is a pointer to a member of TimedPrompt; message() has to
    // accept a base class's member.
    r.add<RateUs_Script>("RateUs_Script", [](TypeBuilder<RateUs_Script>& t) {
        t.message("rateus", &RateUs_Script::rateus)
            .message("later", &RateUs_Script::later)
            .message("wait1", &RateUs_Script::wait1);
    });
    r.add<Removeads_Script>("Removeads_Script", [](TypeBuilder<Removeads_Script>& t) {
        t.message("yes", &Removeads_Script::yes)
            .message("no", &Removeads_Script::no)
            .message("wait1", &Removeads_Script::wait1);
    });
}

// An unset name reads as "null" while an unknown field gives nullopt, so the two can be told
// apart. Settings come back as digits: music switched off is "1".
std::optional<std::string> shell_state_field(std::string_view field) {
    const GameManager& g = GameManager::Instance();
    auto text = [](const std::optional<std::string>& s) { return s ? *s : std::string("null"); };
    if (field == "object_name") return text(g.object_name);
    if (field == "scene_name") return text(g.scene_name);
    if (field == "sound") return std::to_string(g.sound);
    if (field == "voiceover") return std::to_string(g.voiceover);
    return std::nullopt;
}

}  // namespace mk
