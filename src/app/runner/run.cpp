/*
 * Picks one way to drive the game (a scenario, else the autoplayer, else plain frames) and turns
 * the way it ends into an exit code. Only plain frames without --headless survive a scene that
 * cannot load: WayBack then sends the game to a fallback scene and the loop goes on. In the other
 * modes the error ends the run.
 */
#include "app/runner/run.h"

#include <iostream>
#include <set>
#include <string>

#include "app/runner/autoplay.h"
#include "app/runner/scenario.h"

namespace mk {

namespace {

// Where the desktop player takes a child whose next scene cannot load: the hub, or the main menu
// when the hub itself is broken. Never a screen that waits for ever.
const char* const kWayBack[] = {"Selection", "MainMenu"};

// Remembers where it last sent the game. When a making scene fails it loads Selection; if
// Selection then fails too, it is marked broken and MainMenu is tried; if that fails as well, take
// returns false. A mark is never removed, which bounds the retries.
class WayBack {
  public:
    // False when no way back is left: every scene of it failed too.
    bool take(Engine& engine, const SceneLoadError& e) {
        if (e.scene == going_to_) broken_.insert(e.scene);
        for (const char* scene : kWayBack) {
            // The scene that has just failed is skipped even without a mark, as when Selection
            // fails before any way back was taken.
            if (e.scene == scene || broken_.count(scene)) continue;
            std::string text = std::string(e.what()) + "; going back to '" + scene + "'";
            std::cerr << "makeup_kitchen: " << text << "\n";
            engine.trace().event("warning", {{"text", Trace::str(text)}});
            engine.load_scene(scene);
            going_to_ = scene;
            return true;
        }
        return false;
    }

  private:
    std::string going_to_;
    std::set<std::string> broken_;
};

}  // namespace

int drive(FrameDriver& driver, const Options& options) {
    Engine& engine = driver.engine();
    try {
        if (options.scenario) {
            Scenario scenario = load_scenario(*options.scenario);
            ScenarioSettings settings;
            if (options.screenshot_dir) settings.screenshot_dir = *options.screenshot_dir;
            if (options.max_time) settings.max_time = *options.max_time;
            run_scenario(scenario, driver, settings);
            return kExitOk;
        }
        if (options.autoplay) {
            run_autoplay(driver, options);
            return kExitOk;
        }
        WayBack way_back;
        while (!driver.quit_requested() && (!options.max_time || engine.time() < *options.max_time)) {
            try {
                driver.frame();
            } catch (const SceneLoadError& e) {
                // The bare throw passes the same error to the handlers below.
                if (options.headless || !way_back.take(engine, e)) throw;
            }
        }
        return kExitOk;
    } catch (const ScenarioError& e) {
        std::cerr << e.what() << "\n";
        return kExitFailed;
    } catch (const OutOfTime& e) {
        std::cerr << e.what() << "\n";
        return kExitUnfinished;
    } catch (const SceneLoadError& e) {
        std::cerr << "makeup_kitchen: content error: " << e.what() << "\n";
        return kExitContent;
    } catch (const ContentError& e) {
        std::cerr << "makeup_kitchen: content error in scene '" << engine.scene_name() << "': " << e.what()
                  << "\n";
        return kExitContent;
    }
}

}  // namespace mk
