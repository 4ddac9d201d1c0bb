#pragma once
// Sprite textures by resource path, rasterised from SVG at the output's real resolution.
//
// A sprite at rest is rasterised at exactly the pixel size it has on screen and drawn at its
// texture's own size: a plain copy, which the software renderer does many times faster than a
// stretch. A sprite whose size changes from frame to frame (a pop, a swinging door) or that is
// turned uses a texture per quarter-octave scale bucket, stretched, until it is at rest again.
#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/desktop/quad.h"
#include "app/desktop/raster_cache.h"
#include "app/desktop/svg_sprite.h"
#include "app/desktop/texture_cache.h"
#include "app/desktop/texture_upload.h"
#include "platform/resources.h"

namespace mk {

class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, Resources& resources, RasterCache disk = RasterCache());
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    struct Sprite {
        SDL_Texture* texture;
        float world_w, world_h;
        bool opaque;
        const Coverage* coverage;  // where the texture shows; null: draw it all
        bool stand_in = false;     // another size's texture, until this one's is made
    };
    // `scale` is the object's world scale. Throws a ContentError naming a missing or broken sprite.
    Sprite get(const std::string& path, float scale);

    // The pixels of the texture get() gives at `scale`, in the texture format, for drawing it
    // turned by hand. Kept while they are asked for.
    const SDL_Surface* pixels(const std::string& path, float scale);

    struct Exact {
        SDL_Texture* texture = nullptr;  // null: the size is still changing, draw a bucket instead
        int w = 0, h = 0;                // pixels
        bool opaque = false;
        const std::vector<SDL_Rect>* bands = nullptr;  // where it shows; null: all of it
    };
    // The sprite `width` pixels wide (its height follows from its shape), mirrored as asked. Made
    // the first time a sprite is seen, and otherwise once the same size was asked for in the frame before.
    Exact exact(const std::string& path, int width, bool flip_x, bool flip_y);

    // While on, every size a frame asks for is made in that frame, as before a screenshot: a
    // finished picture has no size standing in for another.
    void set_finish(bool on) { finish_ = on; }

    // A sprite seen for the first time while still faint (fading in), with no texture of it to
    // stand in: true when it is made in the background and the frame leaves it out meanwhile;
    // false when it is to be drawn now (it has a texture, or is quick to read from the disk
    // cache, or the frame must be finished, or there are no helper threads).
    bool made_while_faint(const std::string& path, int width, bool flip_x, bool flip_y);

    // Makes these exact sizes at once, rasterising on several threads (a scene's first frame
    // asks for dozens). Sizes already made are skipped.
    struct Request {
        std::string path;
        int width;
        bool flip_x, flip_y;
        std::optional<int> bucket = std::nullopt;  // set: the scale bucket of a turned sprite (a prefetch)
        // A prefetch makes it a texture only while the textures fit kMadeAheadViews; beyond that
        // it is only rasterised into the disk cache, which the frame that first draws it reads.
        bool if_room = false;
    };
    void prepare(const std::vector<Request>& requests);
    // Pictures of at least this many pixels are drawn in bands of at least kBandRows rows.
    static constexpr double kBandPixels = 512.0 * 1024;
    static constexpr int kBandRows = 64;
    // Makes these sizes in the background while frames go on (the next scene's, ahead of its
    // first frame): helper threads rasterise, and each frame uploads what is ready for a few
    // milliseconds. Replaces a prefetch still running. Without threads it does nothing: the
    // scene's first frame makes its sizes then.
    void prefetch(const std::vector<Request>& requests);
    // Textures, in views' worth of pixels, a prefetch fills with requests made `if_room`: the
    // current scene's and the next one's must fit beside each other and everything else.
    static constexpr double kMadeAheadViews = 4;
    bool prefetching() const;
    // Every exact size asked for is made already or kept in the disk cache: reading them is quick.
    bool at_hand(const std::vector<Request>& requests);
    // Milliseconds a frame may spend uploading what a prefetch made.
    static constexpr double kUploadMs = 2.0;

    // The SVG file of a sprite; throws a ContentError naming a missing or broken one.
    const SvgSprite& svg(const std::string& path);

    // Once a frame, with the view's pixels per world unit: a new resolution re-rasterises all.
    void begin_frame(float pixels_per_unit);
    // After a scene swap: textures of sprites that are not in `paths` go; the others stay.
    void keep_only(const std::set<std::string, std::less<>>& paths);
    std::size_t textures() const { return buckets_.size() + exact_.size(); }
    // Rasters made for a frame (not ahead by a prefetch): a prepared scene's first frame makes none.
    std::uint64_t rasterised_for_frames() const { return rasterised_; }
    // Milliseconds spent so far uploading what a prefetch made (on the drawing thread).
    double prefetch_upload_ms() const { return upload_ms_; }

  private:
    // The disk cache's key of a sprite's rasters.
    std::uint64_t disk_key(const SvgSprite& file) const;
    // Rows a band of this raster has; 0: it is drawn whole.
    int band_rows(const SvgSprite& file, float pixels_per_unit) const;
    // Draws rows [row, row + rows) of the raster into the same rows of `into`, in its format.
    void draw_band(const SvgSprite& file, float pixels_per_unit, int row, int rows, SDL_Surface& into) const;
    // The raster, drawn whole or band by band.
    SurfacePtr rasterise(const SvgSprite& file, float pixels_per_unit) const;
    // The raster in the texture format: from the disk cache, else rasterised (and saved there).
    SurfacePtr raster(const SvgSprite& file, float pixels_per_unit) const;
    // A raster as large as the view with a few seams is made a fully opaque backdrop.
    void backdrop(SurfacePtr& surface, float pixels_per_unit) const;
    struct Prefetch;
    struct PrefetchJob;
    // The prefetch's helper threads, started once; false where there are no threads.
    bool start_helpers();
    // Adds these to the prefetch (pinned: kept while expected); the helpers must be started.
    void queue(const std::vector<Request>& requests, bool pin);
    // Rasterises a prefetch's job (on a helper thread).
    void make(PrefetchJob& job) const;
    // Rasters the prefetch made go up as textures, a band of rows at a time, for at most
    // `budget_ms` (only those of sprites in `only`, when given); true when any job was finished.
    bool upload_prefetched(double budget_ms, const std::set<std::string, std::less<>>* only = nullptr);
    double texture_bytes() const;
    // Sizes of `path` queued in passing and not yet taken by a helper go.
    void drop_waiting_sizes_of(const std::string& path);
    // Prefetched pictures of sprites not in `paths` are not wanted any more.
    void drop_prefetch_except(const std::set<std::string, std::less<>>& paths);

    SDL_Renderer* renderer_;
    Resources& resources_;
    Uint32 format_;
    bool in_software_;
    RasterCache disk_;
    int max_side_ = 4096;
    float ppu_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterised_ = 0;
    double upload_ms_ = 0;
    struct Entry {
        TexturePtr texture;
        int w = 0, h = 0;
        bool opaque = false;
        std::shared_ptr<const Coverage> coverage;
        std::vector<SDL_Rect> bands;
        // A texture drawn unscaled, and one stretched or turned (made from `surface`).
        static Entry exact(Upload u) {
            return {std::move(u.texture), u.w, u.h, u.opaque, nullptr, std::move(u.bands)};
        }
        static Entry bucket(Upload u, const SDL_Surface* surface) {
            return {std::move(u.texture), u.w, u.h, u.opaque, coverage_of(surface), {}};
        }
    };
    // A texture already made of `path` to draw stretched at about `width` pixels; null: none.
    Entry* stand_in(const std::string& path, double width);
    // Shared with a prefetch's helpers, which may outlive a scene swap that drops the file here.
    std::map<std::string, std::shared_ptr<const SvgSprite>, std::less<>> files_;
    std::unique_ptr<Prefetch> prefetch_;
    std::set<std::tuple<std::string, int, bool, bool>> prefetched_;  // kept while expected
    std::set<std::tuple<std::string, int>> prefetched_buckets_;
    std::set<std::string, std::less<>> scene_paths_;  // the current scene's sprites
    // A bucket serves a sprite while its size changes: once at rest it has a texture of its own
    // size, and the bucket soon goes.
    TextureCache<std::tuple<std::string, int>, Entry> buckets_{90};
    TextureCache<std::tuple<std::string, int>, SurfacePtr> pixels_{90};
    using ExactKey = std::tuple<std::string, int, bool, bool>;  // path, width, mirrored x, y
    // An exact size queued for the helpers and not yet uploaded.
    bool exact_pending(const ExactKey& key) const;
    TextureCache<ExactKey, Entry> exact_{300};
    std::map<ExactKey, std::uint64_t> asked_;  // the frame a size not yet made was last asked for
    std::set<std::string, std::less<>> seen_;  // sprites drawn at least once at this resolution
    bool finish_ = false;
    std::set<ExactKey> failed_in_background_;  // made in the frame instead, which reports why
};

}  // namespace mk
