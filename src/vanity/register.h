/*
 * Declares the call that registers the vanity's behaviours by name.
 */
#pragma once
#include "platform/behaviour.h"

namespace mk {
void register_vanity(BehaviourRegistry& registry);
}  // namespace mk
