/*
 * Declares the call that adds the hub's behaviour to a registry.
 */
#pragma once
#include "platform/behaviour.h"

namespace mk {
void register_selection(BehaviourRegistry& registry);
}  // namespace mk
