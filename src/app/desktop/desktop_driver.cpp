/*
 * Runs the player's frame loop on top of SDL: it handles events, steps the engine, brings the
 * sound in line, draws and presents. While the launch's first picture is held, a frame stops after
 * presenting that, and the engine does not step. While suspended, nothing is stepped or drawn, and
 * the loop only waits for events. The clock reading in last_counter_ ties these paths together: it
 * is reset whenever time has passed that the game must not see.
 */
#include "app/desktop/desktop_driver.h"

#include <SDL_image.h>

#include <algorithm>
#include <iostream>

#include "app/desktop/desktop.h"
#include "app/desktop/picture_taker.h"
#include "app/runner/output_file.h"
#include "platform/durable_file.h"

namespace mk {

namespace {
constexpr double kMaxFrameSeconds = 0.1;  // a stall must not make the game skip steps
}

// Members are built in the order the header declares them, which matters: the renderers take the
// window's renderer and the text takes SDL's fonts. Destruction runs the other way, so sdl_ goes
// last. The pointer's callbacks ask the window anew on each call and so follow a resize.
DesktopDriver::DesktopDriver(Engine& engine, const DesktopSettings& settings)
    : engine_(engine),
      settings_(settings),
      sdl_(settings.window.offscreen),
      window_(settings.window),
      sprites_(window_.renderer(), engine.resources(), RasterCache(settings.raster_cache)),
      text_(window_.renderer(), sdl_.fonts(), settings.font_file),
      particles_(window_.renderer()),
      scene_(window_.renderer(), sprites_, text_, particles_),
      prefetch_(scene_, sprites_),
      first_(window_.renderer(), scene_, sprites_, settings.hold_first_picture),
      adverts_(window_.renderer(), text_),
      gate_(window_.renderer(), text_),
      pointer_({[this](float x, float y) { return window_.window_to_output(x, y); },
                [this](float x, float y) { return window_.touch_to_output(x, y); },
                [this] { return window_.view(); }}) {
    // The offscreen step divides by this rate.
    if (settings_.fps <= 0) throw std::runtime_error("the frame rate must be positive");
    sdl_.start_audio();
    start_sound();
    if (settings_.open_urls) {
        engine_.browser().set_opener([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0)
                std::cerr << "makeup_kitchen: cannot open " << url << ": " << SDL_GetError() << "\n";
        });
    }
    scene_.set_feedback(&feedback_);
    // Frames must not wait on the disk; the trace still shows a key only once it is saved.
    write_durably_in_background();
    SDL_ShowCursor(SDL_ENABLE);
    last_counter_ = SDL_GetPerformanceCounter();
}

DesktopDriver::~DesktopDriver() {
    // The engine outlives the player: it must not call into a closed SDL.
    if (settings_.open_urls) engine_.browser().set_opener({});
}

// Called each frame until the device has opened or turned out to be off; either answer clears
// sound_pending_, so the message is printed once.
void DesktopDriver::start_sound() {
    if (!sound_pending_) return;
    switch (sdl_.audio()) {
        case SdlSystem::Audio::Opening:
            return;  // asked again next frame
        case SdlSystem::Audio::Open:
            audio_.start();
            break;
        case SdlSystem::Audio::Off:
            std::cerr << "makeup_kitchen: playing without sound: " << sdl_.audio_error() << "\n";
            break;
    }
    sound_pending_ = false;
}

// Seconds since the previous reading, which this call replaces, so call it once per step. A stall
// of two seconds counts as 0.1.
double DesktopDriver::frame_seconds() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last_counter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_counter_ = now;
    return std::clamp(dt, 0.0, kMaxFrameSeconds);
}

void DesktopDriver::set_suspended(bool on) {
    // One change can arrive as several events, such as entering the background in two stages; only
    // the first has an effect.
    if (on == suspended_) return;
    suspended_ = on;
    if (on) {
        audio_.suspend();
        // A press under way is dropped, since its release may never reach the app.
        pointer_.cancel(engine_.input());
        wait_for_durable_writes();  // a phone may end a game in the background without a word
    } else {
        audio_.resume();
        last_counter_ = SDL_GetPerformanceCounter();  // the time away is not game time
    }
}

void DesktopDriver::handle(const SDL_Event& e) {
    // The pointer sees each event first, and what it takes goes no further.
    if (pointer_.handle(e, engine_.input())) return;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            set_suspended(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            set_suspended(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    set_suspended(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    set_suspended(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    pointer_.cancel(engine_.input());
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // A held F11 would otherwise flip the window back and forth.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_F11) {
                window_.toggle_fullscreen();
            } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                // Escape and the phone's back key quit from these two scenes only; elsewhere they
                // do nothing here.
                const std::string& scene = engine_.scene_name();
                if (scene == "Title" || scene == "MainMenu") quit_ = true;
            }
            break;
        default:
            break;
    }
}

void DesktopDriver::frame() {
    if (!step_and_draw()) {
        // Minimised or in the background: no game time passes, nothing is drawn; sleep until
        // something happens.
        SDL_Event e;
        // The wait takes the event off the queue, so it must be handled here or it would be lost.
        // The timeout of 100 ms lets the caller's loop run on.
        if (SDL_WaitEventTimeout(&e, 100)) handle(e);
        return;
    }
    window_.wait_for_next_frame();
}

bool DesktopDriver::step_and_draw() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // Checked after the events, because one of them may have just suspended or resumed the player.
    if (suspended_) return false;
    if (held_first_picture()) return true;
    Uint64 start = SDL_GetPerformanceCounter();
    // Offscreen the clock is not read, so each step has the same length however long the drawing
    // takes.
    engine_.step(window_.offscreen() ? kTicksPerSecond / settings_.fps : to_ticks(frame_seconds()));
    Uint64 stepped = SDL_GetPerformanceCounter();
    // Before the sync, so that a device that has just opened is heard from this very frame.
    start_sound();
    audio_.sync(engine_);
    if (engine_.input().cursor_visible != cursor_shown_) {
        cursor_shown_ = engine_.input().cursor_visible;
        SDL_ShowCursor(cursor_shown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    Uint64 synced = SDL_GetPerformanceCounter();
    // A picture the child takes is kept: it shows the finished frame, never a stand-in.
    if (engine_.pictures().pending())
        draw();
    else
        draw_frame();
    // Taken between drawing and presenting, while the finished frame can still be read back.
    take_pictures(engine_, window_, window_.view());
    Uint64 drawn = SDL_GetPerformanceCounter();
    window_.present();
    double ms = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    times_ = {static_cast<double>(stepped - start) * ms, static_cast<double>(synced - stepped) * ms,
              static_cast<double>(drawn - synced) * ms,
              static_cast<double>(SDL_GetPerformanceCounter() - drawn) * ms};
    return true;
}

// When the hold ends, nothing is presented here: the caller goes on to step and draw a normal
// frame in the same call.
bool DesktopDriver::held_first_picture() {
    if (first_.done()) return false;
    Uint64 start = SDL_GetPerformanceCounter();
    window_.begin_frame();
    bool held = first_.hold(engine_, window_.view());
    window_.end_frame();
    if (!held) {
        last_counter_ = SDL_GetPerformanceCounter();  // the game's time starts with its first picture
        return false;
    }
    Uint64 drawn = SDL_GetPerformanceCounter();
    window_.present();
    double ms = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    times_ = {0, 0, static_cast<double>(drawn - start) * ms,
              static_cast<double>(SDL_GetPerformanceCounter() - drawn) * ms};
    return true;
}

void DesktopDriver::draw() {
    struct Finished {
        SpriteCache& sprites;
        ~Finished() { sprites.set_finish(false); }
    } finished{sprites_};
    sprites_.set_finish(true);
    draw_frame();
}

void DesktopDriver::draw_frame() {
    GameView view = window_.view();
    // Without a drawing area the whole frame is skipped, the feedback and prefetch updates
    // included.
    if (view.empty()) return;
    window_.begin_frame();
    feedback_.update(engine_);
    scene_.draw(engine_, view);
    prefetch_.update(engine_, view);
    adverts_.draw(engine_, view);
    gate_.draw(engine_.gate(), view);  // in front of everything
    window_.end_frame();
}

SurfacePtr DesktopDriver::read_output() const {
    SDL_Point size = window_.output_size();
    return window_.read_pixels({0, 0, size.x, size.y});
}

bool DesktopDriver::screenshot(const std::string& png_path, std::string& error) {
    GameView view = window_.view();
    if (view.empty()) {
        error = "the window has no drawing area (minimised?)";
        return false;
    }
    try {
        // Redraw: after a present the back buffer of a real window holds nothing reliable.
        draw();
        SurfacePtr pixels = window_.read_pixels(view.rect());
        OutputFile out = open_output_file(png_path);
        // SDL_FALSE leaves closing the file to its owner, while the final 1 frees SDL's wrapper.
        // The flush brings out write errors that buffering would hide, such as a full disk.
        if (IMG_SavePNG_RW(pixels.get(), SDL_RWFromFP(out.get(), SDL_FALSE), 1) != 0 ||
            std::fflush(out.get()) != 0) {
            error = "cannot write " + png_path + ": " + IMG_GetError();
            return false;
        }
    } catch (const std::runtime_error& e) {
        // Broken content is passed on to the caller rather than reported as a failed screenshot.
        if (dynamic_cast<const ContentError*>(&e)) throw;
        error = e.what();
        return false;
    }
    return true;
}

std::unique_ptr<FrameDriver> make_desktop_driver(Session& session, const Options& options) {
    DesktopSettings settings;
    settings.window.offscreen = options.offscreen;
    settings.fps = options.fps;
    settings.open_urls = !options.offscreen;
    settings.raster_cache = RasterCache::user_dir();
    settings.hold_first_picture = true;
    // The note lies beside the cache folder, not in it: a cache at data/rasters gives
    // data/software_gl. Without a cache folder no path is set.
    if (!settings.raster_cache.empty())
        settings.window.renderer_note = settings.raster_cache.parent_path() / "software_gl";
    // The driver keeps a reference to the session's engine, so the session must outlive it.
    return std::make_unique<DesktopDriver>(session.engine(), settings);
}

}  // namespace mk
