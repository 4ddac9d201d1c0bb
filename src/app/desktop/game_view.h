#pragma once
// The letterbox: where the 9:16 game view sits in the output (pixels), and the mapping between
// world units and output pixels. Everything outside the view stays behind black bars.
#include <SDL.h>

#include "platform/input.h"
#include "platform/math.h"

namespace mk {

struct GameView {
    int x = 0, y = 0, w = 0, h = 0;  // output pixels

    // The largest 9:16 rectangle that fits an output of that size, centred; on an output tall
    // enough to hold the bottom banner below it, raised as far as needed for the bar below to
    // hold it (a tall phone: the banner covers none of the game).
    static GameView fit(int output_w, int output_h);
    // The banner's strip in the bar below the view, or an empty rectangle when the bar is too
    // short for it (the banner then lies over the bottom of the view).
    SDL_Rect banner_bar(int output_h) const;

    bool empty() const { return w <= 0 || h <= 0; }
    float pixels_per_unit() const { return static_cast<float>(h) / (2.0f * Camera::kHalfHeight); }
    // The exact inverse of to_world (and so of the pointer mapping), even when rounding the
    // view to whole pixels left it a hair off 9:16.
    SDL_FPoint to_pixels(Vec3 world) const {
        return {static_cast<float>(x) +
                    (world.x + Camera::kHalfWidth) * static_cast<float>(w) / (2 * Camera::kHalfWidth),
                static_cast<float>(y) + (Camera::kHalfHeight - world.y) * pixels_per_unit()};
    }
    Vec2 to_world(float px, float py) const {
        return Camera::screen_to_world(px - static_cast<float>(x), py - static_cast<float>(y),
                                       static_cast<float>(w), static_cast<float>(h));
    }
    bool contains(float px, float py) const {
        return px >= static_cast<float>(x) && py >= static_cast<float>(y) && px < static_cast<float>(x + w) &&
               py < static_cast<float>(y + h);
    }
    SDL_Rect rect() const { return {x, y, w, h}; }
};

}  // namespace mk
