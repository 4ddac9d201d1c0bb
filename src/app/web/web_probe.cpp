// Look-ups the page's tests use to touch objects by name: where an object's collider is on the
// screen, where a world point is, the current scene, and the game time.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/desktop/game_view.h"
#include "app/web/web_game.h"
#include "platform/behaviour.h"

using namespace mk;

extern "C" {

// The bounding box of the named active object's collider in canvas pixels, its position
// (px, py), whether it can be dragged or tapped now, and the canvas size, as JSON; "null" when
// there is no such object or it has no collider.
EMSCRIPTEN_KEEPALIVE const char* mk_web_rect(const char* name) {
    static std::string out;
    out = "null";
    WebGame* game = web_game();
    if (!game || !name) return out.c_str();
    SceneObject* o = game->session->engine().find(name);
    if (!o || !o->collider) return out.c_str();
    SDL_Point size = game->driver->window().output_size();
    GameView view = GameView::fit(size.x, size.y);
    Affine m = o->world_matrix();
    Vec2 c = o->collider->center;
    Vec2 h{o->collider->size.x * 0.5f, o->collider->size.y * 0.5f};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            SDL_FPoint p = view.to_pixels(m.apply({c.x + sx * h.x, c.y + sy * h.y, 0}));
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    SDL_FPoint at = view.to_pixels(m.apply({0, 0, 0}));
    bool draggable = o->has<DragBehaviour>();
    bool tappable = o->button && o->button->enabled;
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  R"({"x":%.2f,"y":%.2f,"w":%.2f,"h":%.2f,"px":%.2f,"py":%.2f,"draggable":%s,"tappable":%s,)"
                  R"("canvas_w":%d,"canvas_h":%d})",
                  x0, y0, x1 - x0, y1 - y0, at.x, at.y, draggable ? "true" : "false",
                  tappable ? "true" : "false", size.x, size.y);
    out = buf;
    return out.c_str();
}

// A world point in canvas pixels, as JSON {"x","y","canvas_w","canvas_h"}.
EMSCRIPTEN_KEEPALIVE const char* mk_web_point(float x, float y) {
    static std::string out;
    out = "null";
    WebGame* game = web_game();
    if (!game) return out.c_str();
    SDL_Point size = game->driver->window().output_size();
    SDL_FPoint p = GameView::fit(size.x, size.y).to_pixels({x, y, 0});
    char buf[128];
    std::snprintf(buf, sizeof buf, R"({"x":%.2f,"y":%.2f,"canvas_w":%d,"canvas_h":%d})", p.x, p.y, size.x,
                  size.y);
    out = buf;
    return out.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* mk_web_scene() {
    static std::string out;
    WebGame* game = web_game();
    out = game ? game->session->engine().scene_name() : "";
    return out.c_str();
}

// Game time in milliseconds (-1 before the game started): it stands still while the page is hidden.
EMSCRIPTEN_KEEPALIVE double mk_web_time() {
    WebGame* game = web_game();
    return game ? static_cast<double>(game->session->engine().now()) * 1000.0 / kTicksPerSecond : -1.0;
}
}
