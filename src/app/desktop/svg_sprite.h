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
    // The size rasterise() makes.
    SDL_Point raster_size(float pixels_per_unit, int max_side) const;
    // Rows [row, row + rows) of what rasterise() makes, drawn alone, so that several threads can
    // share a large picture; the same pixels within a rounding step of the edges' coverage. Only
    // when bandable(); throws a ContentError on failure.
    SurfacePtr rasterise_rows(float pixels_per_unit, int max_side, int row, int rows) const;
    // Whether the file can be drawn in bands: its root maps the viewBox to its width and height
    // alike on both axes, and nothing but a gradient's own box is given in percent (a length in
    // percent of the viewport would change with a band's).
    bool bandable() const { return !band_tag_.empty(); }
    // The file's text (the raster cache's key).
    std::string_view text() const { return text_; }
    const std::string& name() const { return sprite_; }

  private:
    std::string sprite_;
    std::filesystem::path file_;
    void find_band_tag();
    // The text with a band's root tag in place of the file's: before it, after it.
    SurfacePtr load(std::string_view before, std::string_view tag, std::string_view after, int width,
                    int height) const;
    std::string text_;
    SvgBox box_;
    std::string band_tag_;  // the root tag without its size attributes; empty: not bandable
    std::size_t root_begin_ = 0, root_end_ = 0, close_ = 0;  // the root tag, the closing tag
};

}  // namespace mk
