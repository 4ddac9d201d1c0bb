// The web player: the desktop player's driver stepped from the browser's frame loop. The
// options come from the page's address (pre.js), the settings live in /settings (IndexedDB),
// the content, the sounds and the font are preloaded into /content, /built and the font's path.
#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/options.h"
#include "app/runner/run.h"
#include "app/web/web_game.h"
#include "platform/behaviour.h"

namespace mk {

namespace {

WebGame* running = nullptr;

// Tells the page (page.js shows it in place of the game).
EM_JS(void, tell_page_stopped, (const char* why), {
    if (Module['mkStopped']) Module['mkStopped'](UTF8ToString(why));
});

void stop(const std::string& why) {
    std::cerr << "makeup_kitchen: " << why << "\n";
    emscripten_cancel_main_loop();
    tell_page_stopped(why.c_str());
}

void frame() {
    try {
        // Never the desktop's wait for the next frame: without Asyncify it would spin on the
        // clock until then, and the browser already calls this once per display frame.
        running->driver->step_and_draw();
    } catch (const ContentError& e) {
        stop(std::string("content error: ") + e.what());
    } catch (const std::exception& e) {
        stop(e.what());
    }
}

}  // namespace

WebGame* web_game() { return running; }

}  // namespace mk

int main(int argc, char** argv) {
    using namespace mk;
    Options options;
    try {
        options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
        if (options.headless || options.offscreen || options.scenario || options.autoplay || options.max_time)
            throw UsageError(
                "the page plays the game itself: --headless, --offscreen, --scenario, --autoplay "
                "and --max-time are for the desktop binary");
    } catch (const UsageError& e) {
        std::cerr << "makeup_kitchen: " << e.what() << "\n";
        return kExitUsage;
    }
    try {
        auto* game = new WebGame;  // lives as long as the page
        std::vector<std::filesystem::path> roots(options.content.begin(), options.content.end());
        roots.emplace_back("/content");  // preloaded by the page, beside the sounds
        roots.emplace_back("/built");
        game->session = std::make_unique<Session>(options, options.data_dir.value_or("/settings"), roots);
        game->session->start();
        DesktopSettings settings;
        settings.open_urls = true;  // SDL opens them in a new tab
        game->driver = std::make_unique<DesktopDriver>(game->session->engine(), settings);
        running = game;
    } catch (const ContentError& e) {
        std::cerr << "makeup_kitchen: content error: " << e.what() << "\n";
        return kExitContent;
    } catch (const std::exception& e) {
        std::cerr << "makeup_kitchen: " << e.what() << "\n";
        return kExitFailed;
    }
    // Paced by requestAnimationFrame at the display's own rate (60, 90, 120 Hz); the game steps
    // by the real time between frames. main returns and the game goes on.
    emscripten_set_main_loop(frame, 0, false);
    return kExitOk;
}
