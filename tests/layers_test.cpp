// The folders stand on their floors: each includes only from its own floor and those below.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace mk {
namespace {

namespace fs = std::filesystem;

// Walks each listed source folder, picks the quoted includes out of its files line by line and
// checks the folder they name against a table of floors. A folder may always include from itself;
// anything else must be in its floor's list. A new folder goes unchecked until it has a row in
// that table.
TEST(Layers, EveryFolderIncludesOnlyFromTheFloorsBelowIt) {
    const fs::path src = fs::path(MK_TEST_FIXTURES).parent_path().parent_path() / "src";
    const std::vector<std::string> game = {"shell", "selection", "market", "making", "effects", "vanity"};
    struct Floor {
        std::vector<std::string> folders;
        std::vector<std::string> may_include;  // besides the standard library and outside libraries
    };
    std::vector<std::string> game_and_below = {"platform", "game"};
    game_and_below.insert(game_and_below.end(), game.begin(), game.end());
    // Folders that share a row do not see each other: selection may include from shell but not
    // from market.
    const Floor floors[] = {
        {{"platform"}, {"platform"}},
        {{"game"}, {"platform", "game"}},
        {{"shell", "selection", "market", "effects"}, {"platform", "game", "shell"}},
        {{"making"}, {"platform", "game", "shell"}},
        {{"vanity"}, {"platform", "game", "shell", "making"}},
        {{"registry"},
         [&] {
             auto all = game_and_below;
             all.push_back("registry");
             return all;
         }()},
        {{"app/runner"}, {"platform", "game", "registry"}},
    };
    // Captures only the first folder of a quoted path. Angle brackets do not match, nor does a
    // plain "name.h" with no folder.
    const std::regex include(R"re(#include "([a-z_]+)/)re");
    for (const Floor& floor : floors)
        for (const std::string& folder : floor.folders)
            for (const auto& f : fs::recursive_directory_iterator(src / folder)) {
                if (!f.is_regular_file()) continue;
                std::ifstream in(f.path());
                int n = 0;
                for (std::string line; std::getline(in, line);) {
                    ++n;
                    std::smatch m;
                    if (!std::regex_search(line, m, include)) continue;
                    const std::string& to = m[1];
                    // Cut at the first slash to match what the pattern captures: "app/runner"
                    // becomes "app". A name without a slash stays whole, since find() then gives
                    // npos.
                    bool allowed = to == folder.substr(0, folder.find('/')) ||
                                   std::find(floor.may_include.begin(), floor.may_include.end(), to) !=
                                       floor.may_include.end();
                    EXPECT_TRUE(allowed)
                        << fs::relative(f.path(), src).string() << ":" << n << " includes " << to << "/";
                }
            }
}

}  // namespace
}  // namespace mk
