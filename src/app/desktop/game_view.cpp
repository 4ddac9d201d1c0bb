#include "app/desktop/game_view.h"

#include <cmath>

namespace mk {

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
    return v;
}

}  // namespace mk
