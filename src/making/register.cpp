#include "making/register.h"

#include "making/blushon/Blushon_Making_Script.h"

namespace mk {

namespace {
void register_blushon(BehaviourRegistry& r) {
    r.add<Blushon_Making_Script>("Blushon_Making_Script", [](TypeBuilder<Blushon_Making_Script>& t) {
        using S = Blushon_Making_Script;
        t.field("obj", &S::obj)
            .field("threshold", &S::threshold)
            .message("oven_door_btn", &S::oven_door_btn)
            .message("oven_door_btn2", &S::oven_door_btn2)
            .message("oven_door_btn3", &S::oven_door_btn3)
            .message("oven_btn", &S::oven_btn)
            .message("yellow_btn", &S::yellow_btn)
            .message("pink_btn", &S::pink_btn)
            .message("red_btn", &S::red_btn)
            .message("blue_btn", &S::blue_btn)
            .message("green_btn", &S::green_btn)
            .message("purple_btn", &S::purple_btn)
            .message("kit_close_btn", &S::kit_close_btn)
            .message("next", &S::next)
            .message("home", &S::home);
    });
}

}  // namespace

void register_making(BehaviourRegistry& registry) { register_blushon(registry); }

}  // namespace mk
