#pragma once
// The command line of the game binary. These options are a contract that tests, benchmarks
// and outside checks rely on (see docs/automation.md): keep them stable.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mk {

struct Options {
    bool headless = false;
    std::optional<std::string> data_dir;
    std::uint64_t seed = 1;
    int fps = 60;
    std::optional<std::string> scenario;
    std::optional<std::string> trace;
    std::optional<double> max_time;
    bool autoplay = false;
    std::optional<std::string> screenshot_dir;
    // Additions for development and tests.
    std::vector<std::string> content;  // extra content roots, searched first
    std::string first_scene = "Title";
    bool offscreen = false;    // draw without a visible window (screenshots in CI)
    bool trace_state = false;  // headless: the objects' state every 0.1 s in the trace too
    bool help = false;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Options parse_options(const std::vector<std::string>& args);
const char* usage_text();

}  // namespace mk
