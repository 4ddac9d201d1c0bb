#include <SDL.h>

#include <stdexcept>

#include "app/desktop/desktop.h"

namespace mk {

std::filesystem::path default_data_dir() {
    // SDL_GetPrefPath needs no video; it creates the folder when it is missing.
    char* path = SDL_GetPrefPath("BrightSpoon", "MakeupKitchen");
    if (!path)
        throw std::runtime_error(std::string("cannot find the user's data folder (use --data-dir): ") +
                                 SDL_GetError());
    std::filesystem::path dir(path);
    SDL_free(path);
    return dir;
}

}  // namespace mk
