#include "selection/register.h"

#include "selection/Selection_Script.h"
#include "shell/volumes.h"

namespace mk {

void register_selection(BehaviourRegistry& r) {
    r.add<Selection_Script>("Selection_Script", [](TypeBuilder<Selection_Script>& t) {
        using S = Selection_Script;
        t.message("next", &S::next)
            .message("back", &S::back)
            .message("blushon", &S::blushon)
            .message("eyeshade", &S::eyeshade)
            .message("lipstick", &S::lipstick)
            .message("eyebrow", &S::eyebrow)
            .message("nailpolish", &S::nailpolish)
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
            .needs([](const S&, Needs& n) {
                n.objects.insert(n.objects.end(),
                                 {"Music_Volume", "Effects_Volume", "Back_Button", "Next_Button",
                                  "Unlock_Glow", "Locked_Sound", "Unlock_Sound"});
                for (Volume v : {Volume::Music, Volume::Effects})
                    for (int step = 0; step <= kVolumeSteps; ++step)
                        n.sprites.push_back(volume_sprite(v, step));
            });
    });
}

}  // namespace mk
