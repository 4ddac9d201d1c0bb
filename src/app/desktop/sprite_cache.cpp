#include "app/desktop/sprite_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "app/desktop/texture_upload.h"
#include "platform/behaviour.h"

namespace mk {

SpriteCache::SpriteCache(SDL_Renderer* renderer, Resources& resources, RasterCache disk)
    : renderer_(renderer),
      resources_(resources),
      format_(texture_format(renderer)),
      in_software_(draws_in_software(renderer)),
      disk_(std::move(disk)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        max_side_ = std::min({max_side_, info.max_texture_width, info.max_texture_height});
    disk_.trim(256u << 20);
}

// The made-ahead queue: helper threads rasterise jobs and prepare their pixels; the drawing
// thread uploads what is ready a band of rows at a time, within a budget a frame.
struct SpriteCache::PrefetchJob {
    ExactKey key;
    std::optional<int> bucket;
    std::shared_ptr<const SvgSprite> file;
    bool disk_only = false;  // rasterised into the disk cache, not kept here
    float ppu = 0;           // the view's pixels per unit when it was asked for
    bool pin = true;         // kept while expected (a size in passing is not)
    // Made by a helper (read once `made`):
    Pixels pixels;
    std::shared_ptr<const Coverage> coverage;
    bool failed = false;
    bool too_large = false;  // than the renderer takes: drawn from a bucket
    std::atomic<bool> made{false};
    // Uploading, on the drawing thread:
    TexturePtr texture;
    int rows = 0;
};

struct SpriteCache::Prefetch {
    using Job = PrefetchJob;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Job>> waiting;  // not yet taken by a helper
    std::deque<std::shared_ptr<Job>> jobs;     // every job not yet handled, in order
    std::vector<std::thread> helpers;
    bool stop = false;

    ~Prefetch() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        for (auto& h : helpers) h.join();
    }
};

SpriteCache::~SpriteCache() = default;

bool SpriteCache::start_helpers() {
    if (!prefetch_) {
        auto p = std::make_unique<Prefetch>();
        Prefetch* raw = p.get();
        auto work = [this, raw] {
            for (;;) {
                std::shared_ptr<Prefetch::Job> j;
                {
                    std::unique_lock lock(raw->mutex);
                    raw->wake.wait(lock, [&] { return raw->stop || !raw->waiting.empty(); });
                    if (raw->stop) return;
                    j = std::move(raw->waiting.front());
                    raw->waiting.pop_front();
                }
                make(*j);
            }
        };
        // Two helpers at most: the current scene keeps playing on this thread meanwhile.
        unsigned want = std::clamp(std::thread::hardware_concurrency(), 2u, 3u) - 1;
        for (unsigned t = 0; t < want; ++t) {
            try {
                p->helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;
            }
        }
        if (p->helpers.empty()) return false;  // no threads here (a web build without them)
        prefetch_ = std::move(p);
    }
    return true;
}

void SpriteCache::prefetch(const std::vector<Request>& requests) {
    if (!start_helpers()) return;
    // What was made ahead and is not asked for again is not expected any more.
    std::set<std::string, std::less<>> asked = scene_paths_;
    for (const Request& r : requests) asked.insert(r.path);
    drop_prefetch_except(asked);
    auto unasked = [&](const auto& key) { return !asked.contains(std::get<0>(key)); };
    std::erase_if(prefetched_, unasked);
    std::erase_if(prefetched_buckets_, unasked);
    exact_.erase_if(unasked);
    buckets_.erase_if(unasked);
    queue(requests, true);
}

void SpriteCache::queue(const std::vector<Request>& requests, bool pin) {
    std::lock_guard lock(prefetch_->mutex);
    std::set<ExactKey> wanted;
    std::set<std::tuple<std::string, int>> wanted_buckets;
    auto bytes_of = [&](const SvgSprite& file, std::optional<int> bucket, int width) {
        double w = bucket ? file.world_w() * ppu_ * bucket_scale(*bucket) : width;
        return w * w * file.world_h() / file.world_w() * 4;
    };
    // Jobs already queued count as made: they are wanted, and take their room.
    double view_pixels = 4.0 * Camera::kHalfWidth * Camera::kHalfHeight * ppu_ * ppu_;
    double bytes = texture_bytes(), budget = kMadeAheadViews * view_pixels * 4;
    for (const auto& j : prefetch_->jobs) {
        if (j->bucket)
            wanted_buckets.insert({std::get<0>(j->key), *j->bucket});
        else
            wanted.insert(j->key);
        if (!j->disk_only) bytes += bytes_of(*j->file, j->bucket, std::get<1>(j->key));
    }
    for (const Request& r : requests) {
        ExactKey key{r.path, r.width, r.flip_x, r.flip_y};
        if (r.bucket) {
            std::tuple<std::string, int> bucket{r.path, *r.bucket};
            if (buckets_.find(bucket) || !wanted_buckets.insert(bucket).second) continue;
        } else if (r.width < 1 || exact_.find(key) || !wanted.insert(key).second) {
            continue;
        }
        double more = bytes_of(svg(r.path), r.bucket, r.width);
        bool room = bytes + more <= budget;
        if (!room && r.if_room && !disk_.enabled()) continue;  // made when it is first drawn
        if (room || !r.if_room) bytes += more;
        auto job = std::make_shared<Prefetch::Job>();
        job->key = key;
        job->bucket = r.bucket;
        job->disk_only = !room && r.if_room;
        job->ppu = ppu_;
        job->pin = pin;
        job->file = files_.find(r.path)->second;
        prefetch_->waiting.push_back(job);
        prefetch_->jobs.push_back(std::move(job));
    }
    prefetch_->wake.notify_all();
}

void SpriteCache::make(PrefetchJob& j) const {
    try {
        const auto& [path, width, flip_x, flip_y] = j.key;
        std::string what = "sprite '" + path + "'";
        if (j.bucket) {
            SurfacePtr surface = raster(*j.file, j.ppu * bucket_scale(*j.bucket));
            if (!j.disk_only) {
                j.coverage = coverage_of(surface.get());
                j.pixels = prepare_pixels(std::move(surface), format_, what.c_str());
            }
        } else {
            SurfacePtr surface = raster(*j.file, static_cast<float>(width) / j.file->world_w());
            if (std::abs(surface->w - width) > 1) {
                j.too_large = true;
            } else if (!j.disk_only) {
                backdrop(surface, j.ppu);
                j.pixels = prepare_pixels(std::move(surface), format_, what.c_str(), flip_x, flip_y);
            }
        }
    } catch (...) {
        j.failed = true;  // the scene's first frame tries again and reports it
    }
    if (j.disk_only) j.failed = true;  // nothing to upload
    j.made = true;
}

bool SpriteCache::upload_prefetched(double budget_ms, const std::set<std::string, std::less<>>* only) {
    if (!prefetch_) return false;
    Uint64 start = SDL_GetPerformanceCounter();
    double per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    auto spent = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / per_ms; };
    // Rows a band: a large picture goes up over several frames, each within the budget.
    constexpr int kRows = 64;
    std::vector<std::shared_ptr<Prefetch::Job>> ready;
    {
        std::lock_guard lock(prefetch_->mutex);
        for (const auto& j : prefetch_->jobs)
            if (j->made && (!only || only->contains(std::get<0>(j->key)))) ready.push_back(j);
    }
    std::set<const Prefetch::Job*> handled;
    for (const auto& owned : ready) {
        if (spent() >= budget_ms) break;
        Prefetch::Job& j = *owned;
        const auto& [path, width, flip_x, flip_y] = j.key;
        std::tuple<std::string, int> bucket_key{path, j.bucket.value_or(0)};
        bool have = j.bucket ? buckets_.find(bucket_key) != nullptr : exact_.find(j.key) != nullptr;
        if (j.too_large && !have) exact_.insert(j.key, Entry{});
        if (j.failed && !j.disk_only && !j.bucket) failed_in_background_.insert(j.key);
        if (j.failed || j.too_large || have) {
            handled.insert(&j);
            continue;
        }
        const SDL_Surface* pixels = j.pixels.surface.get();
        try {
            if (!j.texture) j.texture = texture_for(renderer_, pixels, ("sprite '" + path + "'").c_str());
            while (j.rows < pixels->h && spent() < budget_ms)
                j.rows += fill_rows(j.texture.get(), pixels, j.rows, kRows);
        } catch (const std::runtime_error&) {
            handled.insert(&j);  // the scene's first frame tries again and reports it
            continue;
        }
        if (j.rows < pixels->h) break;
        Upload u{std::move(j.texture), pixels->w, pixels->h, j.pixels.opaque, std::move(j.pixels.bands)};
        if (j.bucket) {
            buckets_.insert(bucket_key,
                            Entry{std::move(u.texture), u.w, u.h, u.opaque, std::move(j.coverage), {}});
            // A bucket is asked for a sprite that is turned (or stretched): turned in software,
            // its pixels are drawn by hand.
            if (in_software_) pixels_.insert(bucket_key, std::move(j.pixels.surface));
            if (j.pin) prefetched_buckets_.insert(bucket_key);
        } else {
            exact_.insert(j.key, Entry::exact(std::move(u)));
            if (j.pin) prefetched_.insert(j.key);
        }
        handled.insert(&j);
    }
    if (!handled.empty()) {
        std::lock_guard lock(prefetch_->mutex);
        std::erase_if(prefetch_->jobs, [&](const auto& j) { return handled.contains(j.get()); });
    }
    upload_ms_ += spent();
    return !handled.empty();
}

bool SpriteCache::exact_pending(const ExactKey& key) const {
    std::lock_guard lock(prefetch_->mutex);
    return std::any_of(prefetch_->jobs.begin(), prefetch_->jobs.end(),
                       [&](const auto& j) { return !j->bucket && j->key == key; });
}

void SpriteCache::drop_waiting_sizes_of(const std::string& path) {
    // A size the sprite has left (a slow tween rests a frame at each width) is not worth making.
    std::lock_guard lock(prefetch_->mutex);
    auto stale = [&](const auto& j) { return !j->pin && !j->bucket && std::get<0>(j->key) == path; };
    std::set<const PrefetchJob*> dropped;
    for (const auto& j : prefetch_->waiting)
        if (stale(j)) dropped.insert(j.get());
    std::erase_if(prefetch_->waiting, stale);
    std::erase_if(prefetch_->jobs, [&](const auto& j) { return dropped.contains(j.get()); });
}

bool SpriteCache::at_hand(const std::vector<Request>& requests) {
    for (const Request& r : requests) {
        if (r.bucket || r.width < 1 || exact_.find({r.path, r.width, r.flip_x, r.flip_y})) continue;
        if (!disk_.enabled() || !disk_.has(disk_key(svg(r.path)), r.width, format_)) return false;
    }
    return true;
}

bool SpriteCache::prefetching() const {
    if (!prefetch_) return false;
    std::lock_guard lock(prefetch_->mutex);
    return !prefetch_->jobs.empty();
}

double SpriteCache::texture_bytes() const {
    double bytes = 0;
    auto add = [&](const auto&, const Entry& e) { bytes += 4.0 * e.w * e.h; };
    buckets_.for_each(add);
    exact_.for_each(add);
    return bytes;
}

void SpriteCache::drop_prefetch_except(const std::set<std::string, std::less<>>& paths) {
    if (!prefetch_) return;
    std::lock_guard lock(prefetch_->mutex);
    auto gone = [&](const auto& j) { return !paths.contains(std::get<0>(j->key)); };
    std::erase_if(prefetch_->waiting, gone);
    std::erase_if(prefetch_->jobs, gone);
}

void SpriteCache::begin_frame(float pixels_per_unit) {
    if (pixels_per_unit != ppu_) {
        drop_prefetch_except({});  // made for the old resolution
        prefetched_.clear();
        prefetched_buckets_.clear();
        buckets_.clear();
        pixels_.clear();
        exact_.clear();
        asked_.clear();
        seen_.clear();
        ppu_ = pixels_per_unit;
    }
    ++frame_;
    buckets_.next_frame();
    pixels_.next_frame();
    // Made ahead for the next scene: kept however long the current one plays.
    for (const ExactKey& key : prefetched_) exact_.find(key);
    for (const auto& key : prefetched_buckets_) buckets_.find(key), pixels_.find(key);
    exact_.next_frame();
    upload_prefetched(kUploadMs);
    if (frame_ % 128 == 0) std::erase_if(asked_, [&](const auto& a) { return a.second + 2 < frame_; });
}

void SpriteCache::keep_only(const std::set<std::string, std::less<>>& paths) {
    scene_paths_ = paths;
    // What the prefetch made is the new scene's if it was the expected one: it goes up now, as
    // the first frame needs it.
    while (upload_prefetched(1e9, &paths)) {
    }
    // What was made ahead for a scene after this one (the title makes the menu's through the
    // splash) stays until the next prefetch says what is still expected.
    std::set<std::string, std::less<>> keep = paths;
    for (const auto& key : prefetched_) keep.insert(std::get<0>(key));
    for (const auto& key : prefetched_buckets_) keep.insert(std::get<0>(key));
    if (prefetch_) {
        std::lock_guard lock(prefetch_->mutex);
        for (const auto& j : prefetch_->jobs) keep.insert(std::get<0>(j->key));
    }
    auto gone = [&](const auto& key) { return !keep.contains(std::get<0>(key)); };
    buckets_.erase_if(gone);
    pixels_.erase_if(gone);
    exact_.erase_if(gone);
    std::erase_if(asked_, [&](const auto& a) { return gone(a.first); });
    // Every sprite of the new scene is drawn at its own size from its first frame.
    seen_.clear();
    std::erase_if(files_, [&](const auto& f) { return !keep.contains(f.first); });
}

std::uint64_t SpriteCache::disk_key(const SvgSprite& file) const {
    return RasterCache::hash(file.text()) ^ static_cast<std::uint64_t>(max_side_) << 48;
}

int SpriteCache::band_rows(const SvgSprite& file, float pixels_per_unit) const {
    SDL_Point size = file.raster_size(pixels_per_unit, max_side_);
    if (static_cast<double>(size.x) * size.y < kBandPixels || !file.bandable()) return 0;
    return std::max(kBandRows, static_cast<int>(kBandPixels / 4 / size.x));
}

void SpriteCache::draw_band(const SvgSprite& file, float pixels_per_unit, int row, int rows,
                            SDL_Surface& into) const {
    SurfacePtr band = file.rasterise_rows(pixels_per_unit, max_side_, row, rows);
    auto* to = static_cast<Uint8*>(into.pixels) + static_cast<std::ptrdiff_t>(row) * into.pitch;
    if (SDL_ConvertPixels(std::min(band->w, into.w), rows, band->format->format, band->pixels, band->pitch,
                          into.format->format, to, into.pitch) != 0)
        throw_sdl("cannot convert the picture of sprite '" + file.name() + "'");
}

SurfacePtr SpriteCache::rasterise(const SvgSprite& file, float pixels_per_unit) const {
    // A large picture is drawn in bands wherever it is made, so that it is the same picture
    // whether prepare() drew its bands on several threads or not.
    int rows = band_rows(file, pixels_per_unit);
    if (rows == 0) return file.rasterise(pixels_per_unit, max_side_);
    SDL_Point size = file.raster_size(pixels_per_unit, max_side_);
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format_));
    if (!s) throw_sdl("cannot make the picture of sprite '" + file.name() + "'");
    for (int row = 0; row < size.y; row += rows)
        draw_band(file, pixels_per_unit, row, std::min(rows, size.y - row), *s);
    return s;
}

SurfacePtr SpriteCache::raster(const SvgSprite& file, float pixels_per_unit) const {
    if (!disk_.enabled()) return rasterise(file, pixels_per_unit);
    std::uint64_t key = disk_key(file);
    int width = static_cast<int>(std::lround(file.world_w() * pixels_per_unit));
    if (SurfacePtr kept = disk_.load(key, width, format_)) return kept;
    SurfacePtr made = rasterise(file, pixels_per_unit);
    SurfacePtr converted(SDL_ConvertSurfaceFormat(made.get(), format_, 0));
    if (!converted) return made;
    disk_.save(key, width, *converted);
    return converted;
}

void SpriteCache::prepare(const std::vector<Request>& requests) {
    struct Job {
        ExactKey key;
        const SvgSprite* file;
        float ppu = 0;
        SurfacePtr surface;
        std::exception_ptr error;
        int bands = 1;
        std::atomic<int> left{1};  // bands not yet drawn
        std::atomic<bool> done{false};
    };
    std::vector<std::unique_ptr<Job>> jobs;
    std::set<ExactKey> wanted;
    for (const Request& r : requests) {
        ExactKey key{r.path, r.width, r.flip_x, r.flip_y};
        if (r.bucket || r.width < 1 || exact_.find(key) || !wanted.insert(key).second) continue;
        auto j = std::make_unique<Job>();
        j->key = key;
        j->file = &svg(r.path);
        j->ppu = static_cast<float>(r.width) / j->file->world_w();
        jobs.push_back(std::move(j));
    }
    if (jobs.empty()) return;
    rasterised_ += jobs.size();
    // A large picture not in the disk cache is drawn in bands of rows, each by whichever thread
    // is free (the backdrop alone takes 50 ms whole): largest first, so it does not come last.
    struct Task {
        Job* job;
        int row = 0, rows = 0;  // none: the whole picture, through raster()
        double pixels = 0;
    };
    std::vector<Task> tasks;
    for (auto& owned : jobs) {
        Job& j = *owned;
        SDL_Point size = j.file->raster_size(j.ppu, max_side_);
        double pixels = static_cast<double>(size.x) * size.y;
        bool on_disk = disk_.enabled() && disk_.has(disk_key(*j.file), std::get<1>(j.key), format_);
        int rows = band_rows(*j.file, j.ppu);
        if (rows > 0 && !on_disk)
            j.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, format_));
        if (!j.surface) {
            tasks.push_back({&j, 0, 0, pixels});
            continue;
        }
        j.bands = (size.y + rows - 1) / rows;
        j.left = j.bands;
        for (int row = 0; row < size.y; row += rows)
            tasks.push_back({&j, row, std::min(rows, size.y - row), pixels});
    }
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.pixels > b.pixels; });
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    auto finish = [&](Job& j) {
        if (!j.error) {
            try {
                if (j.bands > 1 && disk_.enabled())
                    disk_.save(disk_key(*j.file), std::get<1>(j.key), *j.surface);
                backdrop(j.surface, ppu_);
            } catch (...) {
                j.error = std::current_exception();
            }
        }
        {
            std::lock_guard lock(mutex);
            j.done = true;
        }
        ready.notify_all();
    };
    // Runs one task; false when none is left.
    auto run_one = [&] {
        std::size_t i = next++;
        if (i >= tasks.size()) return false;
        Task& t = tasks[i];
        Job& j = *t.job;
        try {
            if (t.rows == 0) {
                j.surface = raster(*j.file, j.ppu);
            } else {
                draw_band(*j.file, j.ppu, t.row, t.rows, *j.surface);
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!j.error) j.error = std::current_exception();
        }
        if (--j.left == 0) finish(j);
        return true;
    };
    auto work = [&] {
        while (run_one()) {
        }
    };
    std::vector<std::thread> helpers;
    unsigned want = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    for (unsigned t = 0; t < want && t + 1 < tasks.size(); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    // This thread draws bands too, and uploads each picture as soon as it is whole and frees it,
    // so a scene's rasters are never all in memory at once.
    std::exception_ptr error;
    std::vector<char> uploaded(jobs.size(), 0);
    for (std::size_t left = jobs.size(); left > 0;) {
        std::size_t i = 0;
        for (; i < jobs.size() && (uploaded[i] || !jobs[i]->done); ++i) {
        }
        if (i == jobs.size()) {
            if (run_one()) continue;
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] {
                for (std::size_t k = 0; k < jobs.size(); ++k)
                    if (!uploaded[k] && jobs[k]->done) return true;
                return false;
            });
            continue;
        }
        uploaded[i] = 1;
        --left;
        Job& j = *jobs[i];
        if (error) continue;
        if (j.error) {
            error = j.error;
            continue;
        }
        const auto& [path, width, flip_x, flip_y] = j.key;
        seen_.insert(path);
        asked_.erase(j.key);
        if (std::abs(j.surface->w - width) > 1) {
            exact_.insert(j.key, Entry{});
            continue;
        }
        try {
            Upload u = upload(renderer_, j.surface.get(), format_, ("sprite '" + path + "'").c_str(), flip_x,
                              flip_y);
            exact_.insert(j.key, Entry::exact(std::move(u)));
        } catch (...) {
            error = std::current_exception();
        }
        j.surface.reset();
    }
    for (auto& h : helpers) h.join();
    if (error) std::rethrow_exception(error);
}

void SpriteCache::backdrop(SurfacePtr& surface, float ppu) const {
    // Only a raster as large as the whole view: a backdrop, drawn first, over the black clear.
    if (static_cast<float>(surface->w) < ppu * 5.625f || static_cast<float>(surface->h) < ppu * 10.0f) return;
    if (surface->format->format != format_) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), format_, 0));
        if (!converted) return;
        surface = std::move(converted);
    }
    flatten_seams(surface.get());
}

const SvgSprite& SpriteCache::svg(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return *it->second;
    auto file = resources_.sprite_file(path);
    if (!file)
        throw ContentError("missing sprite '" + path + "' (no sprites/" + path + ".svg in the content)");
    auto svg = std::make_shared<const SvgSprite>(path, *file);
    return *files_.emplace(path, std::move(svg)).first->second;
}

SpriteCache::Sprite SpriteCache::get(const std::string& path, float scale) {
    const SvgSprite& file = svg(path);
    seen_.insert(path);
    int bucket = scale_bucket(scale);
    auto key = std::make_tuple(path, bucket);
    Entry* entry = buckets_.find(key);
    if (!entry) {
        // A size in passing (a pop, a growing bowl): a texture of the sprite already made stands
        // in, stretched, while its own is made in the background.
        Entry* near = stand_in(path, file.world_w() * ppu_ * bucket_scale(bucket));
        if (near && start_helpers()) {
            queue({{path, 0, false, false, bucket}}, false);
            return {near->texture.get(), file.world_w(),       file.world_h(),
                    near->opaque,        near->coverage.get(), true};
        }
        ++rasterised_;
        SurfacePtr surface = raster(file, ppu_ * bucket_scale(bucket));
        Upload u = upload(renderer_, surface.get(), format_, ("sprite '" + path + "'").c_str());
        entry = &buckets_.insert(key, Entry::bucket(std::move(u), surface.get()));
    }
    return {entry->texture.get(), file.world_w(), file.world_h(), entry->opaque, entry->coverage.get()};
}

const SDL_Surface* SpriteCache::pixels(const std::string& path, float scale) {
    const SvgSprite& file = svg(path);
    auto key = std::make_tuple(path, scale_bucket(scale));
    if (SurfacePtr* kept = pixels_.find(key)) return kept->get();
    ++rasterised_;
    SurfacePtr surface = raster(file, ppu_ * bucket_scale(std::get<1>(key)));
    if (surface->format->format != format_) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format_, 0));
        if (!surface) throw_sdl("cannot convert the picture of sprite '" + path + "'");
    }
    return pixels_.insert(key, std::move(surface)).get();
}

SpriteCache::Entry* SpriteCache::stand_in(const std::string& path, double width) {
    // The made texture nearest in resolution, unmirrored (a stretched quad mirrors itself).
    double best = INFINITY;
    std::optional<std::tuple<std::string, int>> bucket;
    std::optional<ExactKey> exact;
    auto score = [&](int w) { return w > 0 ? std::fabs(std::log(w / width)) : INFINITY; };
    buckets_.for_each([&](const auto& key, const Entry& e) {
        if (std::get<0>(key) == path && e.texture && score(e.w) < best) best = score(e.w), bucket = key;
    });
    exact_.for_each([&](const ExactKey& key, const Entry& e) {
        const auto& [p, w, flip_x, flip_y] = key;
        if (p == path && !flip_x && !flip_y && e.texture && score(e.w) < best)
            best = score(e.w), exact = key, bucket.reset();
    });
    if (exact) return exact_.find(*exact);
    return bucket ? buckets_.find(*bucket) : nullptr;
}

bool SpriteCache::made_while_faint(const std::string& path, int width, bool flip_x, bool flip_y) {
    ExactKey key{path, width, flip_x, flip_y};
    if (finish_ || exact_.find(key) || failed_in_background_.contains(key) || stand_in(path, width))
        return false;
    if (disk_.enabled() && disk_.has(disk_key(svg(path)), width, format_)) return false;
    if (!start_helpers()) return false;
    if (!exact_pending(key)) {
        drop_waiting_sizes_of(path);  // only the latest size it had is wanted
        queue({{path, width, flip_x, flip_y}}, false);
    }
    return true;
}

SpriteCache::Exact SpriteCache::exact(const std::string& path, int width, bool flip_x, bool flip_y) {
    ExactKey key{path, width, flip_x, flip_y};
    if (Entry* e = exact_.find(key)) return {e->texture.get(), e->w, e->h, e->opaque, &e->bands};
    const SvgSprite& file = svg(path);
    bool first_sight = seen_.insert(path).second;
    auto [it, fresh] = asked_.try_emplace(key, frame_);
    bool at_rest = !fresh && it->second + 1 == frame_;
    it->second = frame_;
    if (!first_sight && !at_rest) return {};
    // Unless the frame must be finished, a size at rest is made in the background while a texture
    // of another size stands in, stretched: a large sprite takes tens of milliseconds to rasterise
    // (reading one from the disk cache does not). It stays asked for, so a finished frame (a
    // screenshot) still sees it at rest.
    if (!finish_ && !failed_in_background_.contains(key) && !disk_.has(disk_key(file), width, format_) &&
        stand_in(path, width) && start_helpers()) {
        if (!exact_pending(key)) {
            drop_waiting_sizes_of(path);
            queue({{path, width, flip_x, flip_y}}, false);
        }
        return {};
    }
    asked_.erase(it);
    // Pixels per unit that make the viewBox exactly `width` pixels wide.
    float ppu = static_cast<float>(width) / file.world_w();
    ++rasterised_;
    SurfacePtr surface = raster(file, ppu);
    if (std::abs(surface->w - width) > 1) {
        // Larger than the renderer takes: this size is drawn from a bucket, stretched.
        exact_.insert(key, Entry{});
        return {};
    }
    backdrop(surface, ppu_);
    Upload u = upload(renderer_, surface.get(), format_, ("sprite '" + path + "'").c_str(), flip_x, flip_y);
    Entry& e = exact_.insert(key, Entry::exact(std::move(u)));
    return {e.texture.get(), e.w, e.h, e.opaque, &e.bands};
}

}  // namespace mk
