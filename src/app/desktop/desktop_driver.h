#pragma once
// The desktop player's frame driver: events, the engine step, sound, drawing and presenting.
// In a window, frames take the real frame time (capped at 0.1 s); offscreen, fixed steps of
// 1/fps, drawn into a 1080x1920 software target.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/desktop/advert_renderer.h"
#include "app/desktop/audio_mirror.h"
#include "app/desktop/first_picture.h"
#include "app/desktop/gate_renderer.h"
#include "app/desktop/particle_renderer.h"
#include "app/desktop/pointer_input.h"
#include "app/desktop/press_feedback.h"
#include "app/desktop/scene_prefetch.h"
#include "app/desktop/scene_renderer.h"
#include "app/desktop/sdl_system.h"
#include "app/desktop/sprite_cache.h"
#include "app/desktop/text_renderer.h"
#include "app/desktop/window.h"
#include "app/runner/frame_driver.h"

namespace mk {

struct DesktopSettings {
    WindowSettings window;
    int fps = 60;           // offscreen step rate
    bool open_urls = true;  // pages really open in the browser (never offscreen)
    std::string font_file = TextRenderer::kFontFile;
    std::filesystem::path raster_cache;  // sprite rasters kept between launches; empty: none
    // The launch's first picture is held while its pictures are made (FirstPicture). Tests that
    // count on a step each frame leave it off.
    bool hold_first_picture = false;
};

class DesktopDriver : public FrameDriver {
  public:
    DesktopDriver(Engine& engine, const DesktopSettings& settings);
    ~DesktopDriver() override;

    Engine& engine() override { return engine_; }
    // One frame paced to the display: step_and_draw, then the wait until the next one.
    void frame() override;
    // Events, the step by the real time since the last one, sound, drawing and presenting,
    // without waiting: the web's frames are paced by the browser. False while suspended.
    bool step_and_draw();
    bool screenshot(const std::string& png_path, std::string& error) override;
    bool quit_requested() const override { return quit_; }

    // Draws the current state without stepping, finished: no picture of a sprite stands in for
    // one still being made (a screenshot redraws before reading).
    void draw();
    // The whole output as last drawn, bars included (tests).
    SurfacePtr read_output() const;
    const Window& window() const { return window_; }
    const AudioMirror& audio() const { return audio_; }
    bool suspended() const { return suspended_; }
    // Pictures of the expected next scene are still being made (benchmarks wait for them).
    bool preparing() const { return sprites_.prefetching(); }
    const SpriteCache& sprites() const { return sprites_; }
    const SceneRenderer& scene() const { return scene_; }
    const FirstPicture& first_picture() const { return first_; }
    // Where the last frame's time went, in milliseconds (the frame benchmark names slow frames' causes).
    struct FrameTimes {
        double step = 0, sound = 0, draw = 0, present = 0;
    };
    const FrameTimes& last_frame() const { return times_; }

  private:
    // Starts the sound once the audio device has opened (or says why there is none).
    void start_sound();
    // The frame as the frame loop shows it: pictures still being made may have stand-ins.
    void draw_frame();
    // The held picture while the launch's first one is being made (true: it was presented).
    bool held_first_picture();
    void handle(const SDL_Event& event);
    void set_suspended(bool on);
    double frame_seconds();

    Engine& engine_;
    DesktopSettings settings_;
    SdlSystem sdl_;
    Window window_;
    SpriteCache sprites_;
    TextRenderer text_;
    ParticleRenderer particles_;
    PressFeedback feedback_;
    SceneRenderer scene_;
    ScenePrefetch prefetch_;
    FirstPicture first_;
    AdvertRenderer adverts_;
    GateRenderer gate_;
    AudioMirror audio_;
    PointerInput pointer_;
    bool quit_ = false;
    bool sound_pending_ = true;
    bool suspended_ = false;
    bool cursor_shown_ = true;
    Uint64 last_counter_ = 0;
    FrameTimes times_;
};

}  // namespace mk
