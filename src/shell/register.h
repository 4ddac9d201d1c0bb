#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace mk {
void register_shell(BehaviourRegistry& registry);
// The game state as the automation reads it ("null" for an unset name).
std::optional<std::string> shell_state_field(std::string_view field);
}  // namespace mk
