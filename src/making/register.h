#pragma once
#include "platform/behaviour.h"

namespace mk {
// The making scripts, one per cosmetic.
void register_making(BehaviourRegistry& registry);
}  // namespace mk
