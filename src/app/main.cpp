// The game binary: the desktop player, and with --headless its own test driver.
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/desktop.h"
#include "app/runner/options.h"
#include "app/runner/run.h"
#include "app/runner/session.h"
#include "platform/behaviour.h"

int main(int argc, char** argv) {
    using namespace mk;
    Options options;
    try {
        options = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "makeup_kitchen: " << e.what() << "\n" << usage_text();
        return kExitUsage;
    }
    if (options.help) {
        std::cout << usage_text();
        return kExitOk;
    }
    try {
        std::filesystem::path data;
        if (options.data_dir) {
            data = *options.data_dir;
        } else {
            // No data folder is no reason not to play: the store then keeps the settings in memory.
            try {
                data = default_data_dir();
            } catch (const std::exception& e) {
                std::cerr << "makeup_kitchen: " << e.what() << "\n";
            }
        }
        Session session(options, data, content_roots(options));
        session.start();
        if (options.headless) {
            HeadlessDriver driver(session.engine(), options.fps);
            return drive(driver, options);
        }
        auto driver = make_desktop_driver(session, options);
        return drive(*driver, options);
    } catch (const ContentError& e) {
        std::cerr << "makeup_kitchen: content error: " << e.what() << "\n";
        return kExitContent;
    } catch (const std::exception& e) {
        std::cerr << "makeup_kitchen: " << e.what() << "\n";
        return kExitFailed;
    }
}
