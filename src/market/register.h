/*
 * Declares the call that registers the market's behaviours.
 */
#pragma once
#include "platform/behaviour.h"

namespace mk {
void register_market(BehaviourRegistry& registry);
}  // namespace mk
