/*
 * Registers no behaviours and answers nullopt for every state field.
 */
#include "game/registry.h"

namespace mk {

void register_game_behaviours(BehaviourRegistry& /*registry*/) {}

std::optional<std::string> game_state_field(std::string_view /*field*/) { return std::nullopt; }

}  // namespace mk
