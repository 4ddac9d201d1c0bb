#include "app/runner/run.h"

#include <iostream>

#include "app/runner/autoplay.h"
#include "app/runner/scenario.h"

namespace mk {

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
        while (!driver.quit_requested() && (!options.max_time || engine.time() < *options.max_time)) driver.frame();
        return kExitOk;
    } catch (const ScenarioError& e) {
        std::cerr << e.what() << "\n";
        return kExitFailed;
    } catch (const OutOfTime& e) {
        std::cerr << e.what() << "\n";
        return kExitUnfinished;
    } catch (const ContentError& e) {
        std::cerr << "makeup_kitchen: content error in scene '" << engine.scene_name() << "': " << e.what() << "\n";
        return kExitContent;
    }
}

}  // namespace mk
