#include "app/desktop/still_runs.h"

#include <algorithm>

#include "app/desktop/quad.h"
#include "app/desktop/texture_upload.h"

namespace mk {

namespace {

// Pixels blended over transparent black hold colour times alpha: back to plain colour.
void unpremultiply(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x], a = p >> 24;
            if (a == 0 || a == 255) continue;
            auto channel = [&](int shift) {
                return std::min<Uint32>(255, (((p >> shift) & 255) * 255 + a / 2) / a);
            };
            row[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
}

long area(const SDL_Rect& r) { return SDL_RectEmpty(&r) ? 0 : static_cast<long>(r.w) * r.h; }

// What copying costs, in blended pixels: an opaque copy costs about a quarter of a blended one,
// and each copy something of its own.
constexpr long kPerCopy = 2000;
long copy_cost(long blended, long opaque) { return kPerCopy + blended + opaque / 4; }

}  // namespace

void StillRuns::begin_frame(const SDL_Rect& view, bool new_scene) {
    if (!new_scene && SDL_RectEquals(&view, &view_)) return;
    seen_.clear();
    made_.clear();
    view_ = view;
}

std::vector<StillRuns::Run> StillRuns::plan(const Looks& looks, const DrawItem& draw_item) {
    ++frame_;
    std::vector<char> settled(looks.size(), 0);
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (!looks[i]) continue;
        auto [it, fresh] = seen_.try_emplace({looks[i]->object, looks[i]->part});
        Seen& seen = it->second;
        if (!fresh && seen.look == *looks[i])
            ++seen.still;
        else
            seen = Seen{*looks[i], 0};
        seen.frame = frame_;
        settled[i] = seen.still >= kSettleFrames;
    }
    std::erase_if(seen_, [&](const auto& s) { return s.second.frame != frame_; });

    std::vector<Run> runs;
    bool made_one = false;
    for (std::size_t i = 0; i < looks.size();) {
        if (!settled[i]) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < looks.size() && settled[end]) ++end;
        if (end - i >= 2) {
            Made* made = find(looks, i, end);
            if (!made && !made_one) {
                made_one = true;
                if (auto fresh = make(looks, i, end, draw_item))
                    made = &made_.emplace_back(std::move(*fresh));
            }
            if (made) {
                made->used = frame_;
                if (made->worth) runs.push_back({i, end, made->texture.get(), made->rect, &made->bands});
            }
        }
        i = end;
    }
    forget_old();
    return runs;
}

void StillRuns::forget_old() {
    // Kept a while when unused: a sprite that comes and goes (a beating heart) splits the same
    // runs again and again. At most half a view of pixels.
    std::erase_if(made_, [&](const Made& m) { return frame_ - m.used > kKeepFrames; });
    made_.sort([](const Made& a, const Made& b) { return a.used > b.used; });
    long budget = static_cast<long>(view_.w) * view_.h / 2;
    for (auto it = made_.begin(); it != made_.end();) {
        long pixels = it->texture ? static_cast<long>(it->rect.w) * it->rect.h : 0;
        if (it->used != frame_ && pixels > budget) {
            it = made_.erase(it);
            continue;
        }
        budget -= pixels;
        ++it;
    }
}

StillRuns::Made* StillRuns::find(const Looks& looks, std::size_t begin, std::size_t end) {
    for (Made& made : made_) {
        if (made.looks.size() != end - begin) continue;
        if (std::equal(made.looks.begin(), made.looks.end(),
                       looks.begin() + static_cast<std::ptrdiff_t>(begin),
                       [](const Look& a, const std::optional<Look>& b) { return a == *b; }))
            return &made;
    }
    return nullptr;
}

std::optional<StillRuns::Made> StillRuns::make(const Looks& looks, std::size_t begin, std::size_t end,
                                               const DrawItem& draw_item) {
    Made made{{}, nullptr, {0, 0, 0, 0}, {}, frame_, true};
    for (std::size_t i = begin; i < end; ++i) {
        made.looks.push_back(*looks[i]);
        SDL_UnionRect(&made.rect, &looks[i]->bounds, &made.rect);
    }
    const SDL_Rect& rect = made.rect;
    if (SDL_RectEmpty(&rect)) return made;  // nothing of it inside the view
    TexturePtr t(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h));
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (!t || SDL_SetRenderTarget(renderer_, t.get()) != 0) {
        SDL_SetRenderTarget(renderer_, before);
        return std::nullopt;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    for (std::size_t i = begin; i < end; ++i) draw_item(i, {rect.x, rect.y});
    // On an opaque picture under all of it the blending left plain colours.
    bool opaque = rect_contains(looks[begin]->opaque, rect);
    SurfacePtr pixels;
    if (!opaque) {
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!pixels || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                            pixels->pitch) != 0) {
            SDL_SetRenderTarget(renderer_, before);
            return std::nullopt;
        }
    }
    SDL_SetRenderTarget(renderer_, before);
    if (pixels) {
        unpremultiply(pixels.get());
        made.bands = visible_bands(pixels.get());
        if (SDL_UpdateTexture(t.get(), nullptr, pixels->pixels, pixels->pitch) != 0) return std::nullopt;
    }
    SDL_SetTextureBlendMode(t.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    made.texture = std::move(t);
    // Small sprites spread over the view make a large texture that is mostly see-through: its
    // copy may cost more than theirs. Such a run is kept, unused, so it is not made again.
    long separately = 0, shown = 0;
    for (std::size_t i = begin; i < end; ++i) {
        SDL_Rect covered{};
        SDL_IntersectRect(&looks[i]->opaque, &looks[i]->bounds, &covered);
        separately += copy_cost(area(looks[i]->bounds) - area(covered), area(covered));
    }
    for (const SDL_Rect& b : made.bands) shown += area(b);
    long together = opaque ? copy_cost(0, area(rect)) : copy_cost(made.bands.empty() ? area(rect) : shown, 0);
    // Worth it when the copy saves a good part of the drawing, and saves at least a blended
    // pixel for every four pixels the texture holds (a view-sized texture over a backdrop that
    // is copied anyway saves little for its 8 MB).
    made.worth = together * 10 < separately * 7 && (separately - together) * 4 >= area(rect);
    if (!made.worth) made.texture.reset();
    return made;
}

std::size_t StillRuns::drawn_as_one() const {
    return static_cast<std::size_t>(std::count_if(
        made_.begin(), made_.end(), [&](const Made& m) { return m.used == frame_ && m.worth && m.texture; }));
}

void StillRuns::draw(const Run& run) const {
    if (run.texture) copy_bands(renderer_, run.texture, run.rect, run.bands);
}

}  // namespace mk
