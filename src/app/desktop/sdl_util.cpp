/*
 * Turns SDL's last error into an exception, and float colours into 8-bit channels.
 */
#include "app/desktop/sdl_util.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mk {

void throw_sdl(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Color to_sdl_color(Color c) {
    auto channel = [](float v) {
        if (!(v > 0)) return Uint8{0};  // also NaN
        // Capped before the cast so it cannot wrap; 0.5 gives 127.5, rounded to 128.
        return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace mk
