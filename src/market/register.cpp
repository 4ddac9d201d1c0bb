#include "market/register.h"

#include "market/Market_Script.h"

namespace mk {

void register_market(BehaviourRegistry& r) {
    r.add<GetName>("GetName");
    r.add<Market_Script>("Market_Script", [](TypeBuilder<Market_Script>& t) {
        using M = Market_Script;
        t.field("blushon_objects", &M::blushon_objects)
            .field("eyeshade_objects", &M::eyeshade_objects)
            .field("lipstick_objects", &M::lipstick_objects)
            .field("mascara_objects", &M::mascara_objects)
            .field("nailpolish_objects", &M::nailpolish_objects)
            .field("blushon_things", &M::blushon_things)
            .field("eyeshade_things", &M::eyeshade_things)
            .field("lipstick_things", &M::lipstick_things)
            .field("mascara_things", &M::mascara_things)
            .field("nailpolish_things", &M::nailpolish_things)
            .message("blushon_btn", &M::blushon_btn)
            .message("eyeshade_btn", &M::eyeshade_btn)
            .message("lipstick_btn", &M::lipstick_btn)
            .message("mascara_btn", &M::mascara_btn)
            .message("nailpolish_btn", &M::nailpolish_btn)
            .message("next", &M::next);
    });
}

}  // namespace mk
