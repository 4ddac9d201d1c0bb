#pragma once
// The size of an SVG sprite, read from its root element without drawing it: the engine sizes
// colliders by it, the desktop player rasterises by it.
#include <optional>
#include <string_view>

namespace mk {

struct SvgBox {
    float x = 0, y = 0, w = 0, h = 0;  // user units (100 are one world unit)
};

// The viewBox of the root <svg> element, else its width and height; nullopt when neither
// gives a positive size.
std::optional<SvgBox> svg_box(std::string_view svg_text);

}  // namespace mk
