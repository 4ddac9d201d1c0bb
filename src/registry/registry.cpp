/*
 * Gathers the registrations of all the game folders into one call, and passes questions about game
 * state on to the shell.
 */
#include "registry/registry.h"

#include "effects/register.h"
#include "making/register.h"
#include "market/register.h"
#include "selection/register.h"
#include "shell/register.h"
#include "vanity/register.h"

namespace mk {

// A behaviour added in a folder's own register function needs no change here; a new folder does.
void register_game_behaviours(BehaviourRegistry& registry) {
    register_shell(registry);
    register_selection(registry);
    register_market(registry);
    register_making(registry);
    register_effects(registry);
    register_vanity(registry);
}

std::optional<std::string> game_state_field(std::string_view field) { return shell_state_field(field); }

}  // namespace mk
