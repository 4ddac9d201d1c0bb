#pragma once
// The drawing target: a resizable, high-DPI portrait window with a vsynced renderer, or (for
// screenshots without a display) a software renderer on an offscreen surface.
#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/desktop/game_view.h"
#include "app/desktop/sdl_util.h"

namespace mk {

struct WindowSettings {
    bool offscreen = false;
    int offscreen_w = 1080, offscreen_h = 1920;
    int default_w = 540, default_h = 960;
    // Where a launch notes that the GL draws on the CPU, so later ones skip trying it (opening
    // a GL context costs about 100 ms); empty: always try it.
    std::filesystem::path renderer_note;
};

class Window {
  public:
    explicit Window(const WindowSettings& settings);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* sdl_window() const { return window_.get(); }  // null offscreen
    bool offscreen() const { return !window_; }
    bool vsync() const { return vsync_; }

    // Output size in real pixels (larger than the window size on a high-DPI display).
    SDL_Point output_size() const;
    GameView view() const {
        SDL_Point s = output_size();
        return GameView::fit(s.x, s.y);
    }
    // A window coordinate (mouse events) in output pixels.
    SDL_FPoint window_to_output(float wx, float wy) const;
    // A normalised touch position (0..1 across the window) in output pixels.
    SDL_FPoint touch_to_output(float nx, float ny) const;

    void toggle_fullscreen();
    // Black bars, and the game view clipped, ready for the scene (which clears it).
    void begin_frame();
    void end_frame() { SDL_RenderSetClipRect(renderer(), nullptr); }
    void present();
    // After a present without vsync, sleeps out the rest of the display's frame time.
    void wait_for_next_frame();

    // The pixels of a rectangle of the output as an RGB surface (call before present).
    SurfacePtr read_pixels(const SDL_Rect& rect) const;

  private:
    WindowPtr window_;
    SurfacePtr target_;  // offscreen only
    RendererPtr renderer_;
    bool vsync_ = false;
    double display_hz();
    int hz_ = 0, frames_since_hz_ = 0;
    Uint64 next_frame_ = 0;
};

}  // namespace mk
