#include "app/desktop/sdl_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/desktop/sdl_util.h"

namespace mk {

namespace {

// Environment variables set for SDL's start-up only, so a later driver in the same process
// is not forced offscreen.
class ScopedEnv {
  public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had)
                SDL_setenv(it->name.c_str(), it->old.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }
    void set(const char* name, const char* value) {
        const char* old = SDL_getenv(name);
        saved_.push_back({name, old != nullptr, old ? old : ""});
        SDL_setenv(name, value, 1);
    }

  private:
    struct Saved {
        std::string name;
        bool had;
        std::string old;
    };
    std::vector<Saved> saved_;
};

int live_systems = 0;

bool shows_a_window() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

// SDL's video and events, started with the environment `env` sets (and later restores).
void start_video(bool offscreen, ScopedEnv& env) {
    if (offscreen) {
        env.set("SDL_VIDEODRIVER", "offscreen");
        env.set("SDL_AUDIODRIVER", "dummy");
    } else if (!SDL_getenv("XCOMPOSEFILE")) {
        // The game takes no typed text, so X's input method needs no compose table: parsing the
        // locale's (thousands of key sequences) is 10 ms of the launch.
        env.set("XCOMPOSEFILE", "/dev/null");
    }
    // Mouse and touch are one pointer: no synthetic mouse events from touches, and no
    // synthetic touches from the mouse, so nothing arrives twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without a display SDL falls back to a driver that shows nothing: a player without a window
    // would play on unseen. Only one asked for (--offscreen, or SDL_VIDEODRIVER) is taken.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0 && !offscreen && !asked && !shows_a_window()) {
        SDL_Quit();
        throw std::runtime_error(
            "no display to open the window on (run with --headless, or --offscreen to draw without one)");
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (!offscreen) throw_sdl("cannot start SDL video (no display? --offscreen or --headless need none)");
        // Builds of SDL without the offscreen driver still have the dummy one.
        env.set("SDL_VIDEODRIVER", "dummy");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw_sdl("cannot start SDL video (offscreen or dummy)");
    }
}

}  // namespace

SdlSystem::SdlSystem(bool offscreen) {
    // The mixer and the event queue are process-wide: two players at once would fight over them.
    if (live_systems > 0) throw std::runtime_error("a desktop player is already running in this process");
    ScopedEnv env;
    start_video(offscreen, env);
    ++live_systems;
    if (TTF_Init() == 0) fonts_ = true;
    // Offscreen, the dummy device opens at once, while SDL_AUDIODRIVER says so.
    if (offscreen) open_audio();
}

void SdlSystem::start_audio() {
    if (audio_settled_ || audio_opener_.joinable()) return;
    try {
        audio_opener_ = std::thread([this] { open_audio(); });
    } catch (const std::system_error&) {
        open_audio();  // no threads here (a web build without them)
    }
}

void SdlSystem::open_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        audio_error_ = std::string("cannot start SDL audio: ") + SDL_GetError();
    } else if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, kMixChannels, 1024) != 0) {
        audio_error_ = std::string("cannot open the audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Mix_AllocateChannels(kChannels);
        audio_open_ = true;
    }
    audio_settled_.store(true, std::memory_order_release);
}

SdlSystem::Audio SdlSystem::audio() const {
    if (!audio_settled_.load(std::memory_order_acquire)) return Audio::Opening;
    return audio_open_ ? Audio::Open : Audio::Off;
}

SdlSystem::~SdlSystem() {
    if (audio_opener_.joinable()) audio_opener_.join();
    if (audio_open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (fonts_) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    --live_systems;
}

}  // namespace mk
