/*
 * Makes the hub's behaviour known to the registry: its messages, and the objects and sprites that
 * its scene must have. The fixed buttons map straight to methods, while the cosmetic buttons get
 * their messages from the cosmetics table. The needs callback walks the same table, so a new row
 * there is both wired up and checked without a change here.
 */
#include "selection/register.h"

#include <string>

#include "game/cosmetics.h"
#include "platform/engine.h"
#include "selection/Selection_Script.h"
#include "shell/volumes.h"

namespace mk {

void register_selection(BehaviourRegistry& r) {
    r.add<Selection_Script>("Selection_Script", [](TypeBuilder<Selection_Script>& t) {
        using S = Selection_Script;
        t.message("next", &S::next)
            .message("back", &S::back)
            .message("home", &S::home)
            .message("setting_btn", &S::setting_btn)
            .message("cross_btn", &S::cross_btn)
            .message("more_btn", &S::more_btn)
            .message("rate_btn", &S::rate_btn)
            .message("privacy_btn", &S::privacy_btn)
            .message("sound_btn", &S::sound_btn)
            .message("voice_over_btn", &S::voice_over_btn)
            .message("music_volume_btn", &S::music_volume_btn)
            .message("effects_volume_btn", &S::effects_volume_btn)
            .message("vanity_btn", &S::vanity_btn)
            .needs([](const S& s, Needs& n) {
                // Checks both halves of the link from card to market: the button must exist, and
                // it must send the message that the loop at the end registers for this row. A
                // mismatch becomes a readable problem that names the cosmetic.
                for (const Cosmetic& c : cosmetics()) {
                    const std::string row = std::string("cosmetic '") + c.name + "': ";
                    const SceneObject* button = s.engine().find_any(c.hub_button);
                    if (!button)
                        n.problems.push_back(row + "no hub button '" + c.hub_button + "'");
                    else if (!button->button || button->button->message != c.hub_message)
                        n.problems.push_back(row + "its hub button '" + c.hub_button + "' sends no '" +
                                             c.hub_message + "'");
                    // Rows without a key never lock, so no lock objects are asked of the scene for
                    // them.
                    if (!c.unlock_key) continue;
                    n.objects.push_back(hub_lock_bg(c));
                    n.objects.push_back(hub_lock(c));
                }
                n.objects.insert(n.objects.end(),
                                 {"Music_Volume", "Effects_Volume", "Back_Button", "Next_Button",
                                  "Unlock_Glow", "Locked_Sound", "Unlock_Sound"});
                // Steps run from 0 to kVolumeSteps inclusive, so each volume needs kVolumeSteps +
                // 1 sprites.
                for (Volume v : {Volume::Music, Volume::Effects})
                    for (int step = 0; step <= kVolumeSteps; ++step)
                        n.sprites.push_back(volume_sprite(v, step));
                // start() looks the mirror up only once something has been made; listing it here
                // asks for it whatever the store holds.
                n.objects.push_back("Mirror");
            });
        // Each row's message starts the same routine with its own name, captured by value because
        // the loop variable is gone when the message arrives.
        for (const Cosmetic& c : cosmetics())
            t.message(c.hub_message, [name = c.name](S& s) { return s.go_to_market(name); });
    });
}

}  // namespace mk
