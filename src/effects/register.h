#pragma once
#include "platform/behaviour.h"

namespace mk {
// The decorative behaviours that content may put on any object.
void register_effects(BehaviourRegistry& registry);
}  // namespace mk
