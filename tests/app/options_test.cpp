// The command line: what cannot be meant is a usage error (exit 64) before anything starts.
#include "app/runner/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mk {
namespace {

TEST(Options, ImpossibleValuesAreUsageErrors) {
    const std::string folder = testing::TempDir();
    const std::vector<std::vector<std::string>> cases = {
        {"--max-time", "nan"},
        {"--max-time", "inf"},
        {"--max-time", "-1"},
        {"--scenario", folder},
        {"--content", folder + "/no_such_folder"},
        {"--fps", "0"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        EXPECT_THROW(parse_options(args), UsageError);
    }
    EXPECT_EQ(parse_options({"--content", folder, "--max-time", "2.5"}).max_time, 2.5);
}

}  // namespace
}  // namespace mk
