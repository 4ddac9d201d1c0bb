/*
 * Works through the engine's picture requests, turning each world box into output pixels, clipping
 * it to the view and saving what is read back.
 */
#include "app/desktop/picture_taker.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace mk {

void take_pictures(Engine& engine, const Window& window, const GameView& view) {
    for (const PictureRequest& r : engine.pictures().take()) {
        // World y points up and pixel y down, so the box's top left is (min.x, max.y).
        SDL_FPoint a = view.to_pixels({r.min.x, r.max.y, 0}), b = view.to_pixels({r.max.x, r.min.y, 0});
        SDL_Rect box{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
        // Floor and ceil take in partly covered pixels: 10.4 to 20.2 becomes 10 to 21, 11 wide.
        box.w = static_cast<int>(std::ceil(b.x)) - box.x;
        box.h = static_cast<int>(std::ceil(b.y)) - box.y;
        SDL_Rect v = view.rect(), in{};
        // A box wholly outside the view leaves no file and no warning.
        if (!SDL_IntersectRect(&box, &v, &in)) continue;
        try {
            SurfacePtr pixels = window.read_pixels(in);
            if (IMG_SavePNG(pixels.get(), r.file.c_str()) != 0)
                engine.warn("cannot write the picture " + r.file.string() + ": " + IMG_GetError());
        } catch (const std::runtime_error& e) {
            engine.warn("cannot take the picture " + r.file.string() + ": " + e.what());
        }
    }
}

}  // namespace mk
