#pragma once
// An SVG sprite file: its size in world units (100 user units of its viewBox are one world
// unit) and rasterising it at a given resolution with SDL_image (nanosvg: shapes, paths and
// gradients; no text and no filters).
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/desktop/sdl_util.h"
#include "platform/svg_box.h"

namespace mk {

class SvgSprite {
  public:
    // Reads the file; throws a ContentError naming the sprite and the file when it cannot.
    SvgSprite(const std::string& sprite, const std::filesystem::path& file);

    float world_w() const { return box_.w / 100.0f; }
    float world_h() const { return box_.h / 100.0f; }
    // A surface about `pixels_per_unit` pixels per world unit; throws a ContentError on failure.
    SurfacePtr rasterise(float pixels_per_unit, int max_side) const;
    // The file's text (the raster cache's key).
    std::string_view text() const { return text_; }

  private:
    std::string sprite_;
    std::filesystem::path file_;
    std::string text_;
    SvgBox box_;
};

}  // namespace mk
