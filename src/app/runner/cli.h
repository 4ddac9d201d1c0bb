#pragma once
// The game's command line, shared by the game binary and the headless one.
#include <filesystem>
#include <functional>
#include <memory>

#include "app/runner/frame_driver.h"
#include "app/runner/options.h"
#include "app/runner/session.h"

namespace mk {

struct Frontend {
    std::function<std::filesystem::path()> data_dir;
    // The player with a window or offscreen; empty in a binary that only runs headless.
    std::function<std::unique_ptr<FrameDriver>(Session&, const Options&)> desktop;
};

// Parses the options and runs the game; returns the exit code.
int run_cli(int argc, char** argv, const Frontend& frontend);

}  // namespace mk
