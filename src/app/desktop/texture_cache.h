#pragma once
// Textures rasterised for the screen, kept while they are used. Scales are bucketed in steps
// of a quarter octave (rounded up, so a texture is never magnified much), so a tweened scale
// re-rasterises a handful of times rather than every frame.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "app/desktop/sdl_util.h"

namespace mk {

inline int scale_bucket(float scale) {
    if (!(scale > 1e-4f)) return -64;
    // The small slack keeps a scale of 1 that picked up rounding noise in bucket 0.
    return std::clamp(static_cast<int>(std::ceil(std::log2(scale) * 4.0f - 0.02f)), -64, 24);
}
inline float bucket_scale(int bucket) { return std::exp2(static_cast<float>(bucket) / 4.0f); }

template <class Key, class Value>
class TextureCache {
  public:
    explicit TextureCache(std::uint64_t keep_frames = 600) : keep_frames_(keep_frames) {}
    Value* find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.used = frame_;
        return &it->second.value;
    }
    Value& insert(Key key, Value value) {
        auto [it, fresh] = entries_.insert_or_assign(std::move(key), Entry{std::move(value), frame_});
        (void)fresh;
        return it->second.value;
    }
    // Once a frame: textures not drawn for a while go.
    void next_frame() {
        ++frame_;
        if (frame_ % 64 != 0) return;
        std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.used > keep_frames_; });
    }
    void clear() { entries_.clear(); }
    // Textures not used since the last next_frame() go.
    void drop_unused() {
        std::erase_if(entries_, [&](const auto& e) { return e.second.used != frame_; });
    }
    template <class Pred>
    void erase_if(Pred gone) {
        std::erase_if(entries_, [&](const auto& e) { return gone(e.first); });
    }
    std::size_t size() const { return entries_.size(); }
    template <class F>
    void for_each(F f) const {
        for (const auto& [key, entry] : entries_) f(key, entry.value);
    }

  private:
    std::uint64_t keep_frames_;
    struct Entry {
        Value value;
        std::uint64_t used;
    };
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace mk
