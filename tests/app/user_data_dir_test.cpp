// The user's data folder follows the XDG base directories: a relative XDG_DATA_HOME is ignored.
#include "app/runner/user_data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures/fixture.h"

namespace mk {
namespace {

namespace fs = std::filesystem;

#ifdef __linux__
// Points HOME at a fresh scratch folder and tries XDG_DATA_HOME as an absolute path, a relative
// one and an empty string; the last two must both fall back to .local/share under HOME.
TEST(UserDataDir, ARelativeXdgDataHomeIsIgnored) {
    const fs::path home = test::own_temp("user_data_dir_home");
    fs::remove_all(home);
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    struct Case {
        std::string xdg;
        fs::path want;
    };
    const Case cases[] = {
        {(home / "xdg").string(), home / "xdg"},
        {"relative/share", home / ".local" / "share"},
        {"", home / ".local" / "share"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg);
        ::setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        // The empty last component makes the expected path end in a separator, and path equality
        // counts it, so user_data_dir() has to return one too.
        EXPECT_EQ(user_data_dir(), c.want / "BrightSpoon" / "MakeupKitchen" / "");
    }
    EXPECT_FALSE(fs::exists("relative")) << "nothing was made under the current folder";
    fs::remove_all(home);
}
#endif

}  // namespace
}  // namespace mk
