// A sprite's SVG text: its size is read from the root element without drawing it.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/svg_box.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto box = mk::svg_box(std::string_view(reinterpret_cast<const char*>(data), size));
    // A size it gives is a real one: the engine divides by it and rasterises by it.
    if (box && !(box->w > 0 && box->h > 0 && std::isfinite(box->w) && std::isfinite(box->h))) std::abort();
    return 0;
}
