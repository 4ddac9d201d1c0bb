// A scenario file: every line is checked before anything runs, so it parses or fails with its line.
#include <string>

#include "app/runner/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        mk::parse_scenario("fuzz.scenario", std::string(reinterpret_cast<const char*>(data), size));
    } catch (const mk::ScenarioError&) {
    }
    return 0;
}
