// Every scenario command is a row of the runner's table, and docs/automation.md lists each one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/runner/scenario.h"

namespace mk {
namespace {

// The first word of each command the doc's scenario block names ("press X Y | move X Y").
std::set<std::string> documented_commands() {
    std::ifstream doc(std::filesystem::path(MK_TEST_FIXTURES) / "../../docs/automation.md");
    std::set<std::string> names;
    bool in_section = false, in_block = false;
    for (std::string line; std::getline(doc, line);) {
        if (line.starts_with("## ")) in_section = line == "## Scenario files";
        if (!in_section) continue;
        if (line.starts_with("```")) {
            in_block = !in_block;
            continue;
        }
        if (!in_block || line.empty() || line[0] == ' ') continue;
        std::string usage = line.substr(0, line.find("  "));
        std::istringstream parts(usage);
        for (std::string part; std::getline(parts, part, '|');) {
            std::istringstream words(part);
            std::string first;
            if (words >> first) names.insert(first);
        }
    }
    return names;
}

TEST(ScenarioCommands, AreTheOnesTheDocListsEachWithItsHelpLine) {
    auto documented = documented_commands();
    ASSERT_FALSE(documented.empty()) << "no command block under '## Scenario files' in docs/automation.md";
    auto names = scenario_commands();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), documented);
    const std::string help = scenario_help();
    for (const std::string& name : names) EXPECT_NE(help.find("  " + name + " "), std::string::npos) << name;
}

}  // namespace
}  // namespace mk
