#pragma once
// The user's data folder for the settings store, for the player and the headless binary alike, so
// both play on the same settings: where SDL_GetPrefPath("BrightSpoon", "MakeupKitchen") puts it,
// except that a relative XDG_DATA_HOME is ignored.
#include <filesystem>

namespace mk {

// Creates the folder when it is missing; throws std::runtime_error when there is no home to
// put it in.
std::filesystem::path user_data_dir();

}  // namespace mk
