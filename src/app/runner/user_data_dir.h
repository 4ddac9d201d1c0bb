#pragma once
// The user's data folder for the settings store without SDL, for the headless binary: the
// same folder SDL_GetPrefPath("BrightSpoon", "MakeupKitchen") gives the desktop player, so
// both play on the same settings.
#include <filesystem>

namespace mk {

// Creates the folder when it is missing; throws std::runtime_error when there is no home to
// put it in.
std::filesystem::path user_data_dir();

}  // namespace mk
