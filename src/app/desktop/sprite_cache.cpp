#include "app/desktop/sprite_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "app/desktop/texture_upload.h"
#include "platform/behaviour.h"

namespace mk {

SpriteCache::SpriteCache(SDL_Renderer* renderer, Resources& resources, RasterCache disk)
    : renderer_(renderer), resources_(resources), format_(texture_format(renderer)), disk_(std::move(disk)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
        info.max_texture_height > 0)
        max_side_ = std::min({max_side_, info.max_texture_width, info.max_texture_height});
    disk_.trim(256u << 20);
}

struct SpriteCache::Prefetch {
    struct Job {
        ExactKey key;
        std::optional<int> bucket;
        std::shared_ptr<const SvgSprite> file;
        SurfacePtr surface;
        bool failed = false;
        bool disk_only = false;  // rasterised into the disk cache, not kept here
        std::atomic<bool> done{false};
    };
    std::vector<std::unique_ptr<Job>> jobs;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> helpers;
    std::size_t uploaded = 0;  // jobs handled here, done or not

    ~Prefetch() {
        stop = true;
        for (auto& h : helpers) h.join();
    }
};

SpriteCache::~SpriteCache() = default;

void SpriteCache::prefetch(const std::vector<Request>& requests) {
    end_prefetch();
    auto p = std::make_unique<Prefetch>();
    std::set<ExactKey> wanted;
    std::set<std::tuple<std::string, int>> wanted_buckets;
    double view_pixels = 4.0 * Camera::kHalfWidth * Camera::kHalfHeight * ppu_ * ppu_;
    double bytes = texture_bytes(), budget = kMadeAheadViews * view_pixels * 4;
    for (const Request& r : requests) {
        ExactKey key{r.path, r.width, r.flip_x, r.flip_y};
        if (r.bucket) {
            std::tuple<std::string, int> bucket{r.path, *r.bucket};
            if (buckets_.find(bucket) || !wanted_buckets.insert(bucket).second) continue;
        } else if (r.width < 1 || exact_.find(key) || !wanted.insert(key).second) {
            continue;
        }
        const SvgSprite& file = svg(r.path);
        double w = r.bucket ? file.world_w() * ppu_ * bucket_scale(*r.bucket) : r.width;
        double more = w * w * file.world_h() / file.world_w() * 4;
        bool room = bytes + more <= budget;
        if (!room && r.if_room && !disk_.enabled()) continue;  // made when it is first drawn
        if (room || !r.if_room) bytes += more;
        auto job = std::make_unique<Prefetch::Job>();
        job->key = key;
        job->bucket = r.bucket;
        job->disk_only = !room && r.if_room;
        job->file = files_.find(r.path)->second;
        p->jobs.push_back(std::move(job));
    }
    if (p->jobs.empty()) return;
    float ppu = ppu_;
    Prefetch* raw = p.get();
    auto work = [this, raw, ppu] {
        for (std::size_t i; !raw->stop && (i = raw->next++) < raw->jobs.size();) {
            Prefetch::Job& j = *raw->jobs[i];
            try {
                if (j.bucket) {
                    j.surface = raster(*j.file, ppu * bucket_scale(*j.bucket));
                } else {
                    j.surface = raster(*j.file, static_cast<float>(std::get<1>(j.key)) / j.file->world_w());
                    backdrop(j.surface, ppu);
                }
            } catch (...) {
                j.failed = true;  // the scene's first frame tries again and reports it
            }
            if (j.disk_only) {
                j.surface.reset();
                j.failed = true;  // nothing to upload
            }
            j.done = true;
        }
    };
    // Two helpers at most: the current scene keeps playing on this thread meanwhile.
    unsigned want = std::clamp(std::thread::hardware_concurrency(), 2u, 3u) - 1;
    for (unsigned t = 0; t < want && t < p->jobs.size(); ++t) {
        try {
            p->helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (p->helpers.empty()) return;  // no threads here (a web build without them)
    prefetch_ = std::move(p);
}

void SpriteCache::upload_prefetched(double budget_ms) {
    if (!prefetch_) return;
    Uint64 start = SDL_GetPerformanceCounter();
    double per_ms = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    bool any = false;
    for (auto& owned : prefetch_->jobs) {
        Prefetch::Job& j = *owned;
        if (!j.done || (!j.surface && j.failed)) continue;
        if (any && static_cast<double>(SDL_GetPerformanceCounter() - start) > budget_ms * per_ms) return;
        any = true;
        SurfacePtr surface = std::move(j.surface);
        j.failed = true;  // handled
        ++prefetch_->uploaded;
        const auto& [path, width, flip_x, flip_y] = j.key;
        if (!surface) continue;
        if (j.bucket) {
            std::tuple<std::string, int> key{path, *j.bucket};
            if (buckets_.find(key)) continue;
            try {
                Upload u = upload(renderer_, surface.get(), format_, ("sprite '" + path + "'").c_str());
                buckets_.insert(key, Entry::bucket(std::move(u), surface.get()));
                prefetched_buckets_.insert(key);
            } catch (const std::runtime_error&) {
            }
            continue;
        }
        if (exact_.find(j.key)) continue;
        if (std::abs(surface->w - width) > 1) {
            exact_.insert(j.key, Entry{});
        } else {
            try {
                Upload u = upload(renderer_, surface.get(), format_, ("sprite '" + path + "'").c_str(),
                                  flip_x, flip_y);
                exact_.insert(j.key, Entry::exact(std::move(u)));
            } catch (const std::runtime_error&) {
                continue;  // the scene's first frame tries again and reports it
            }
        }
        prefetched_.insert(j.key);
    }
    if (prefetch_->next >= prefetch_->jobs.size() &&
        std::all_of(prefetch_->jobs.begin(), prefetch_->jobs.end(),
                    [](const auto& j) { return j->done && j->failed; }))
        prefetch_.reset();
}

double SpriteCache::texture_bytes() const {
    double bytes = 0;
    auto add = [&](const auto&, const Entry& e) { bytes += 4.0 * e.w * e.h; };
    buckets_.for_each(add);
    exact_.for_each(add);
    return bytes;
}

void SpriteCache::end_prefetch() {
    if (!prefetch_) return;
    prefetch_->stop = true;
    for (auto& h : prefetch_->helpers) h.join();
    prefetch_->helpers.clear();
    upload_prefetched(1e9);
    prefetch_.reset();
}

void SpriteCache::begin_frame(float pixels_per_unit) {
    if (pixels_per_unit != ppu_) {
        prefetch_.reset();  // made for the old resolution
        prefetched_.clear();
        prefetched_buckets_.clear();
        buckets_.clear();
        exact_.clear();
        asked_.clear();
        seen_.clear();
        ppu_ = pixels_per_unit;
    }
    ++frame_;
    buckets_.next_frame();
    // Made ahead for the next scene: kept however long the current one plays.
    for (const ExactKey& key : prefetched_) exact_.find(key);
    for (const auto& key : prefetched_buckets_) buckets_.find(key);
    exact_.next_frame();
    upload_prefetched(3.0);
    if (frame_ % 128 == 0) std::erase_if(asked_, [&](const auto& a) { return a.second + 2 < frame_; });
}

void SpriteCache::keep_only(const std::set<std::string, std::less<>>& paths) {
    // What the prefetch has made is the new scene's if it was the expected one; the rest of it
    // would be made by the first frame anyway.
    end_prefetch();
    prefetched_.clear();
    prefetched_buckets_.clear();
    auto gone = [&](const auto& key) { return !paths.contains(std::get<0>(key)); };
    buckets_.erase_if(gone);
    exact_.erase_if(gone);
    std::erase_if(asked_, [&](const auto& a) { return gone(a.first); });
    // Every sprite of the new scene is drawn at its own size from its first frame.
    seen_.clear();
    std::erase_if(files_, [&](const auto& f) { return !paths.contains(f.first); });
}

SurfacePtr SpriteCache::raster(const SvgSprite& file, float pixels_per_unit) const {
    if (!disk_.enabled()) return file.rasterise(pixels_per_unit, max_side_);
    std::uint64_t key = RasterCache::hash(file.text()) ^ static_cast<std::uint64_t>(max_side_) << 48;
    int width = static_cast<int>(std::lround(file.world_w() * pixels_per_unit));
    if (SurfacePtr kept = disk_.load(key, width, format_)) return kept;
    SurfacePtr made = file.rasterise(pixels_per_unit, max_side_);
    SurfacePtr converted(SDL_ConvertSurfaceFormat(made.get(), format_, 0));
    if (!converted) return made;
    disk_.save(key, width, *converted);
    return converted;
}

void SpriteCache::prepare(const std::vector<Request>& requests) {
    struct Job {
        ExactKey key;
        const SvgSprite* file;
        SurfacePtr surface;
        std::exception_ptr error;
    };
    std::vector<Job> jobs;
    std::set<ExactKey> wanted;
    for (const Request& r : requests) {
        ExactKey key{r.path, r.width, r.flip_x, r.flip_y};
        if (r.bucket || r.width < 1 || exact_.find(key) || !wanted.insert(key).second) continue;
        jobs.push_back({key, &svg(r.path), nullptr, nullptr});
    }
    if (jobs.empty()) return;
    rasterised_ += jobs.size();
    // Helpers rasterise; this thread uploads each raster as soon as it is there and frees it,
    // so a scene's rasters are never all in memory at once.
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    std::vector<char> done(jobs.size(), 0);
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            Job& j = jobs[i];
            try {
                j.surface = raster(*j.file, static_cast<float>(std::get<1>(j.key)) / j.file->world_w());
                backdrop(j.surface, ppu_);
            } catch (...) {
                j.error = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                done[i] = 1;
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    unsigned want = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 4u);
    for (unsigned t = 0; t < want && t < jobs.size(); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (helpers.empty()) work();  // no threads here (a web build without them)
    std::exception_ptr error;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return done[i] != 0; });
        }
        Job& j = jobs[i];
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
        ++rasterised_;
        SurfacePtr surface = raster(file, ppu_ * bucket_scale(bucket));
        Upload u = upload(renderer_, surface.get(), format_, ("sprite '" + path + "'").c_str());
        entry = &buckets_.insert(key, Entry::bucket(std::move(u), surface.get()));
    }
    return {entry->texture.get(), file.world_w(), file.world_h(), entry->opaque, entry->coverage.get()};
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
