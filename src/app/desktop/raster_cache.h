#pragma once
// Sprite rasters kept on disk between launches, keyed by the SVG's content and the pixel width
// it was drawn at, so a second launch rasterises nothing it has drawn before. Pixels are kept
// in the renderer's texture format, run-length coded (flat art is mostly long runs).
// A cache that cannot be read or written is simply not used.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "app/desktop/sdl_util.h"

namespace mk {

class RasterCache {
  public:
    // An empty folder turns the cache off.
    explicit RasterCache(std::filesystem::path dir = {}) : dir_(std::move(dir)) {}
    bool enabled() const { return !dir_.empty(); }

    // The raster of that content at that width in `format`, or null when it was never saved.
    SurfacePtr load(std::uint64_t content, int width, Uint32 format) const;
    void save(std::uint64_t content, int width, const SDL_Surface& surface) const;
    // Whether load() would find a file (it may still turn out cut or scribbled).
    bool has(std::uint64_t content, int width, Uint32 format) const;
    // Oldest files first go until the folder holds less than `max_bytes` (window sizes come
    // and go, and each has rasters of its own).
    void trim(std::uintmax_t max_bytes) const;

    // FNV-1a: the key of an SVG's text.
    static std::uint64_t hash(std::string_view text);
    // The user's cache folder for the rasters (XDG cache on Linux), empty when there is none.
    static std::filesystem::path user_dir();

  private:
    std::filesystem::path file(std::uint64_t content, int width, Uint32 format) const;
    std::filesystem::path dir_;
};

}  // namespace mk
