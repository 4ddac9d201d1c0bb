#pragma once
// Mouse and touch as the engine's one pointer. Window pixels go through the letterbox to world
// units. With touch, the first finger down is the pointer; other fingers go to the engine as a
// second finger (which it ignores). Touches that SDL also reports as mouse events (and the
// reverse) are dropped, so nothing arrives twice.
#include <SDL.h>

#include <functional>
#include <optional>

#include "app/desktop/game_view.h"
#include "platform/input.h"

namespace mk {

class PointerInput {
  public:
    // Maps an event's position to output pixels: window coordinates for the mouse, 0..1 for touch.
    struct Mapping {
        std::function<SDL_FPoint(float, float)> mouse;
        std::function<SDL_FPoint(float, float)> touch;
        std::function<GameView()> view;
    };
    explicit PointerInput(Mapping mapping) : map_(std::move(mapping)) {}

    // Returns true when the event was a pointer event (used or dropped).
    bool handle(const SDL_Event& event, Input& input);
    // Focus lost mid-drag: let go where the pointer was, so nothing stays held.
    void cancel(Input& input);

  private:
    Vec2 world(SDL_FPoint output_px) const { return map_.view().to_world(output_px.x, output_px.y); }
    bool in_view(SDL_FPoint output_px) const { return map_.view().contains(output_px.x, output_px.y); }

    Mapping map_;
    enum class Owner { None, Mouse, Finger };
    Owner owner_ = Owner::None;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
};

}  // namespace mk
