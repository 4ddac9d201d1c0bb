#include "app/desktop/svg_sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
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
    find_band_tag();
}

void SvgSprite::find_band_tag() {
    // The root tag: the first "<svg" followed by a space.
    std::size_t begin = 0;
    while ((begin = text_.find("<svg", begin)) != std::string::npos &&
           !(begin + 4 < text_.size() && std::isspace(static_cast<unsigned char>(text_[begin + 4]))))
        begin += 4;
    if (begin == std::string::npos) return;
    std::size_t end = text_.find('>', begin);
    if (end == std::string::npos) return;
    std::string tag = text_.substr(begin, end - begin + 1);
    if (tag.find("preserveAspectRatio") != std::string::npos) return;
    // Its size attributes go; a band sets its own. A width and height other than the viewBox's
    // aspect would place it in a way a band does not repeat.
    std::optional<float> width, height;
    for (const char* name : {"width", "height", "viewBox"}) {
        std::string key = std::string(" ") + name + "=\"";
        std::size_t at = tag.find(key);
        if (at == std::string::npos) continue;
        std::size_t close = tag.find('"', at + key.size());
        if (close == std::string::npos) return;
        std::string value = tag.substr(at + key.size(), close - at - key.size());
        if (name[0] != 'v') {
            float v = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            if (ec != std::errc() || ptr != value.data() + value.size() || !(v > 0))
                return;  // a unit, a percent
            (name[0] == 'w' ? width : height) = v;
        }
        tag.erase(at, close + 1 - at);
    }
    if (width && height && std::fabs(*width / *height - box_.w / box_.h) > 1e-4f * box_.w / box_.h) return;
    // Percentages only inside a gradient's or a stop's tag (fractions of the gradient's box).
    for (std::size_t at = 0; (at = text_.find('%', at)) != std::string::npos; ++at) {
        std::size_t open = text_.rfind('<', at);
        if (open == std::string::npos) return;
        std::string_view in = std::string_view(text_).substr(open + 1);
        if (!in.starts_with("linearGradient") && !in.starts_with("radialGradient") && !in.starts_with("stop"))
            return;
    }
    if (text_.find("userSpaceOnUse") != std::string::npos) return;
    close_ = text_.rfind("</svg>");
    if (close_ == std::string::npos || close_ < end) return;
    band_tag_ = std::move(tag);
    root_begin_ = begin;
    root_end_ = end + 1;
}

SDL_Point SvgSprite::raster_size(float pixels_per_unit, int max_side) const {
    float w = world_w() * pixels_per_unit, h = world_h() * pixels_per_unit;
    float shrink = std::min(1.0f, static_cast<float>(max_side) / std::max(w, h));
    int width = std::max(1, static_cast<int>(std::lround(w * shrink)));
    // As SDL_image sizes it: the height follows from the width, rounded up.
    float scale = static_cast<float>(width) / box_.w;
    return {width, static_cast<int>(std::ceil(box_.h * scale))};
}

SurfacePtr SvgSprite::load(std::string_view before, std::string_view tag, std::string_view after, int width,
                           int height) const {
    std::string text;
    text.reserve(before.size() + tag.size() + after.size());
    text.append(before).append(tag).append(after);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) throw_sdl("cannot read sprite '" + sprite_ + "' from memory");
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    if (!surface)
        throw ContentError("sprite '" + sprite_ + "' (" + file_.string() +
                           "): cannot draw it: " + IMG_GetError());
    return surface;
}

SurfacePtr SvgSprite::rasterise(float pixels_per_unit, int max_side) const {
    // nanosvg fits the viewBox to the image's width and height, so asking for a pixel width
    // of the whole viewBox sets the scale.
    return load(text_, {}, {}, raster_size(pixels_per_unit, max_side).x, 0);
}

SurfacePtr SvgSprite::rasterise_rows(float pixels_per_unit, int max_side, int row, int rows) const {
    SDL_Point size = raster_size(pixels_per_unit, max_side);
    // A root whose viewBox is only the band's rows, as wide as the whole, at the whole's scale:
    // the band's pixels are the whole's, drawn from the same shapes moved up.
    double units = static_cast<double>(box_.w) / size.x;  // user units a pixel
    char attributes[160];
    std::snprintf(attributes, sizeof attributes,
                  " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"", box_.w, rows * units,
                  box_.x, box_.y, box_.w, rows * units);
    std::string tag = band_tag_;
    tag.insert(4, attributes);  // after "<svg"
    char moved[96];
    std::snprintf(moved, sizeof moved, "<g transform=\"translate(0 %.9g)\">", -row * units);
    tag += moved;
    std::string_view text = text_;
    std::string after(text.substr(root_end_, close_ - root_end_));
    after += "</g>";
    after += text.substr(close_);
    SurfacePtr band = load(text.substr(0, root_begin_), tag, after, size.x, rows);
    if (band->h < rows || band->w < size.x)
        throw ContentError("sprite '" + sprite_ + "' (" + file_.string() + "): a band came out short");
    return band;
}

}  // namespace mk
