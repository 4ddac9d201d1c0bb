/*
 * Fits the 9:16 game view into the output and finds room below it for the banner.
 */
#include "app/desktop/game_view.h"

#include <algorithm>
#include <cmath>

#include "platform/house_ads.h"

namespace mk {

namespace {
// Rounded up, so the strip is never a fraction of a pixel too short.
int banner_pixels(int view_h) {
    return static_cast<int>(
        std::ceil(HouseAds::kBannerHeight * static_cast<float>(view_h) / (2 * Camera::kHalfHeight)));
}
}  // namespace

GameView GameView::fit(int output_w, int output_h) {
    GameView v;
    if (output_w <= 0 || output_h <= 0) return v;
    // Integer rectangle, so the clip, the bars and a screenshot agree to the pixel.
    if (static_cast<long>(output_w) * 16 >= static_cast<long>(output_h) * 9) {
        v.h = output_h;
        v.w = static_cast<int>(std::lround(output_h * 9.0 / 16.0));
    } else {
        v.w = output_w;
        v.h = static_cast<int>(std::lround(output_w * 16.0 / 9.0));
    }
    v.x = (output_w - v.w) / 2;
    v.y = (output_h - v.h) / 2;
    // The view rises only as far as the banner needs: with 480 pixels spare and a banner of 300, y
    // goes from 240 to 180.
    int spare = output_h - v.h, banner = banner_pixels(v.h);
    if (spare >= banner) v.y = std::min(v.y, spare - banner);
    return v;
}

SDL_Rect GameView::banner_bar(int output_h) const {
    int banner = banner_pixels(h);
    if (empty() || output_h - (y + h) < banner) return {0, 0, 0, 0};
    return {x, y + h, w, banner};
}

}  // namespace mk
