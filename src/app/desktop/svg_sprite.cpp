#include "app/desktop/svg_sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/behaviour.h"

namespace mk {

SvgSprite::SvgSprite(const std::string& sprite, const std::filesystem::path& file)
    : sprite_(sprite), file_(file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf()))
        throw ContentError("sprite '" + sprite + "': cannot read " + file.string());
    text_ = text.str();
    auto box = svg_box(text_);
    if (!box)
        throw ContentError("sprite '" + sprite + "' (" + file.string() +
                           "): not an SVG with a viewBox or a width and height");
    box_ = *box;
}

SurfacePtr SvgSprite::rasterise(float pixels_per_unit, int max_side) const {
    // nanosvg fits the viewBox to the image's width and height, so asking for a pixel width
    // of the whole viewBox sets the scale.
    float w = world_w() * pixels_per_unit, h = world_h() * pixels_per_unit;
    float shrink = std::min(1.0f, static_cast<float>(max_side) / std::max(w, h));
    int width = std::max(1, static_cast<int>(std::lround(w * shrink)));
    SDL_RWops* rw = SDL_RWFromConstMem(text_.data(), static_cast<int>(text_.size()));
    if (!rw) throw_sdl("cannot read sprite '" + sprite_ + "' from memory");
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, 0));
    SDL_RWclose(rw);
    if (!surface)
        throw ContentError("sprite '" + sprite_ + "' (" + file_.string() +
                           "): cannot draw it: " + IMG_GetError());
    return surface;
}

}  // namespace mk
