/*
 * Turns SDL's mouse and finger events into presses, moves and releases in world units. One source
 * at a time owns the main pointer: `owner_` is taken by a press inside the view and given back by
 * its release or by cancel(). Until then the mouse cannot take over from a finger, and further
 * fingers are passed on as number 1. `last_` remembers a recent position for cancel(), which has
 * no event to take one from.
 */
#include "app/desktop/pointer_input.h"

namespace mk {

bool PointerInput::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // a touch we already have
            if (e.button.button != SDL_BUTTON_LEFT) return true;
            SDL_FPoint px = map_.mouse(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            Vec2 p = world(px);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // A press on the black bars is not a press on the game.
                if (owner_ != Owner::None || !in_view(px)) return true;
                owner_ = Owner::Mouse;
                input.press(p);
            } else if (owner_ == Owner::Mouse) {
                // Only a press that was accepted is released, so letting go after a press on the
                // bars does nothing. The release itself counts anywhere, even over the bars.
                owner_ = Owner::None;
                input.release(p);
            }
            last_ = p;
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Moves without a held press are dropped, so the engine gets no hovering from the
            // mouse.
            if (owner_ != Owner::Mouse) return true;
            Vec2 p = world(map_.mouse(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            input.move(p);
            last_ = p;
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse, seen as a touch
            SDL_FPoint px = map_.touch(e.tfinger.x, e.tfinger.y);
            Vec2 p = world(px);
            // Worked out before `owner_` changes below; the finger's id tells the pointer from
            // other fingers on the screen.
            bool pointer = owner_ == Owner::Finger && e.tfinger.fingerId == finger_;
            if (e.type == SDL_FINGERDOWN) {
                if (owner_ == Owner::None && in_view(px)) {
                    owner_ = Owner::Finger;
                    finger_ = e.tfinger.fingerId;
                    input.press(p);
                    last_ = p;
                } else {
                    // A first finger landing on the black bars comes here too, and does not become
                    // the pointer by sliding into the view.
                    input.press(p, 1);
                }
            } else if (e.type == SDL_FINGERMOTION) {
                if (pointer) {
                    input.move(p);
                    last_ = p;
                } else {
                    input.move(p, 1);
                }
            } else {
                if (pointer) {
                    // A second finger still down is not promoted; the next one to land in the view
                    // becomes the pointer.
                    owner_ = Owner::None;
                    input.release(p);
                    last_ = p;
                } else {
                    input.release(p, 1);
                }
            }
            return true;
        }
        default:
            return false;
    }
}

void PointerInput::cancel(Input& input) {
    if (owner_ == Owner::None) return;
    // With the owner cleared, a mouse button let go later finds no press to end, so the engine
    // gets one release.
    owner_ = Owner::None;
    input.release(last_);
}

}  // namespace mk
