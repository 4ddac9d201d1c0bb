#include "app/desktop/first_picture.h"

namespace mk {

bool FirstPicture::hold(const Engine& engine, const GameView& view) {
    if (done_ || view.empty()) return false;
    sprites_.begin_frame(view.pixels_per_unit());  // later, it uploads what the helpers made
    if (held_ == 0) {
        try {
            auto requests =
                scene_.exact_requests(SceneRenderer::draw_list(engine), view, SceneRenderer::Where::InView);
            if (sprites_.at_hand(requests)) {
                done_ = true;  // a later launch: the first frame reads them from the disk cache
                return false;
            }
            sprites_.prefetch(requests);
            color_ = backdrop_color(engine);
        } catch (const ContentError&) {
            done_ = true;  // the frame names the broken sprite
            return false;
        }
        started_ = SDL_GetPerformanceCounter();
    }
    double waited_ms = static_cast<double>(SDL_GetPerformanceCounter() - started_) * 1000.0 /
                       static_cast<double>(SDL_GetPerformanceFrequency());
    // Without helper threads nothing is made ahead: the first frame makes it all, as before.
    if (!sprites_.prefetching() || waited_ms > kMostMs) {
        done_ = true;
        return false;
    }
    ++held_;
    SDL_Rect v = view.rect();
    SDL_SetRenderDrawColor(renderer_, color_.r, color_.g, color_.b, 255);
    SDL_RenderFillRect(renderer_, &v);
    return true;
}

SDL_Color FirstPicture::backdrop_color(const Engine& engine) {
    auto items = SceneRenderer::draw_list(engine);
    if (items.empty() || items.front().part != SceneRenderer::Part::Sprite) return {0, 0, 0, 255};
    // A few pixels of it are enough for the average.
    const SvgSprite& file = sprites_.svg(items.front().object->sprite->sprite);
    SurfacePtr tiny = file.rasterise(8.0f / file.world_w(), 64);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(tiny.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || SDL_MUSTLOCK(rgba.get())) return {0, 0, 0, 255};
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            double a = row[4 * x + 3] / 255.0;
            for (int c = 0; c < 3; ++c) sum[c] += row[4 * x + c] * a;
            weight += a;
        }
    }
    if (weight <= 0) return {0, 0, 0, 255};
    auto channel = [&](int c) { return static_cast<Uint8>(sum[c] / weight + 0.5); };
    return {channel(0), channel(1), channel(2), 255};
}

}  // namespace mk
