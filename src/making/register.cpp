/*
 * Adds the making behaviours to the registry: the five cosmetics' scripts through their own
 * functions, then the Hint_Nudge component.
 */
#include "making/register.h"

#include "making/Hint_Nudge.h"

namespace mk {

// Each cosmetic's folder registers its making script.
void register_blushon(BehaviourRegistry& registry);
void register_eyeshade(BehaviourRegistry& registry);
void register_lipstick(BehaviourRegistry& registry);
void register_mascara(BehaviourRegistry& registry);
void register_nailpolish(BehaviourRegistry& registry);

void register_making(BehaviourRegistry& registry) {
    // These functions are declared by hand above, so a new cosmetic needs both a declaration and a
    // call.
    register_blushon(registry);
    register_eyeshade(registry);
    register_lipstick(registry);
    register_mascara(registry);
    register_nailpolish(registry);
    registry.add<Hint_Nudge>("Hint_Nudge");
}

}  // namespace mk
