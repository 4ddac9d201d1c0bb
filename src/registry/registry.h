#pragma once
// The top of the game code: every game folder's behaviours, for the runner and the tests. The
// game folders stand on src/game/ (the cosmetics table, the shared rewards, what the automation
// may ask of them); nothing below includes this.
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
