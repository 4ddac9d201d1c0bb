#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace mk {
// Every behaviour type that a scene file may name.
void register_game_behaviours(BehaviourRegistry& registry);
// A game-state field as the automation shows it ("null" when unset); nullopt for an unknown field.
std::optional<std::string> game_state_field(std::string_view field);
}  // namespace mk
