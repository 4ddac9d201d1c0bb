#include "app/runner/cli.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/runner/run.h"
#include "app/runner/scenario.h"
#include "platform/behaviour.h"

namespace mk {

int run_cli(int argc, char** argv, const Frontend& frontend) {
#ifdef SIGXFSZ
    // A file size limit (ulimit -f) would kill the game at its first settings write; ignored, the write
    // fails like any other refused write, and the store plays on with the settings in memory.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    Options options;
    try {
        options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "makeup_kitchen: " << e.what() << "\n" << usage_text();
        return kExitUsage;
    }
    if (options.help) {
        std::cout << usage_text() << "scenario commands (--scenario FILE; docs/automation.md):\n"
                  << scenario_help();
        return kExitOk;
    }
    if (!options.headless && !frontend.desktop) {
        std::cerr << "makeup_kitchen: this binary only runs --headless; the player is makeup_kitchen\n";
        return kExitUsage;
    }
    try {
        std::filesystem::path data;
        if (options.data_dir) {
            data = *options.data_dir;
        } else {
            // No data folder is no reason not to play: the store then keeps the settings in memory.
            try {
                data = frontend.data_dir();
            } catch (const std::exception& e) {
                std::cerr << "makeup_kitchen: " << e.what() << "\n";
            }
        }
        Session session(options, data, content_roots(options));
        session.start();
        if (options.headless) {
            HeadlessDriver driver(session.engine(), options.fps);
            StateTrace state(session.engine());
            if (options.trace_state) driver.trace_state(&state);
            return drive(driver, options);
        }
        auto driver = frontend.desktop(session, options);
        return drive(*driver, options);
    } catch (const ContentError& e) {
        std::cerr << "makeup_kitchen: content error: " << e.what() << "\n";
        return kExitContent;
    } catch (const std::exception& e) {
        std::cerr << "makeup_kitchen: " << e.what() << "\n";
        return kExitFailed;
    }
}

}  // namespace mk
