#pragma once
// Scenario files: one command per line, `#` starts a comment, numbers in world units and
// seconds. Each command is one row of the table in scenario.cpp and one function of its runner;
// docs/automation.md lists them.
#include <stdexcept>
#include <string>
#include <vector>

#include "app/runner/frame_driver.h"

namespace mk {

struct ScenarioCommand {
    int line = 0;
    std::vector<std::string> words;
};

struct Scenario {
    std::string file;
    std::vector<ScenarioCommand> commands;
};

// "FILE:LINE: message"
struct ScenarioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Raised when --max-time ends the run before the scenario did.
struct OutOfTime : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses and checks every command's shape up front, so a typo fails before anything runs.
Scenario parse_scenario(const std::string& file, const std::string& text);
Scenario load_scenario(const std::string& file);

struct ScenarioSettings {
    std::string screenshot_dir = ".";
    double max_time = -1;  // game seconds; negative for none
};

void run_scenario(const Scenario& scenario, FrameDriver& driver, const ScenarioSettings& settings);

// Every command, one line each, for --help; and their names.
std::string scenario_help();
std::vector<std::string> scenario_commands();

}  // namespace mk
