// Only the game's own addresses open: scheme, host and path prefix from the build settings.
#include "platform/browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/fixture.h"
#include "platform/build_settings.h"
#include "platform/trace.h"
#include "shell/SplashManager.h"

namespace mk {
namespace {

TEST(Browser, OpensOnlyAddressesUnderTheBuildSettings) {
    const std::string privacy = build::kPrivacyUrl;
    const std::string store = std::string("https://") + build::kStoreHost;
    const std::string apps = store + build::kStorePath;
    const std::vector<std::string> opened = {
        privacy,
        privacy + "?lang=en",
        store_url(build::kStoreHost, std::string(build::kStorePath) + "details", "id", "a b&c"),
    };
    const std::vector<std::string> refused = {
        "https://elsewhere.example.org/",
        "https://elsewhere.example.org/store/apps/details?id=x",
        "http" + privacy.substr(5),  // not https
        privacy + "-elsewhere",      // a longer path is another page
        store + "/other/page",       // the store host, outside the app pages
        store + ".elsewhere.example.org" + build::kStorePath,
        "https://user@" + apps.substr(8),  // userinfo in front of the host
        store + "@elsewhere.example.org" + build::kStorePath,
        apps + "../../elsewhere",
        privacy + "/%2e%2e/%2e%2e/evil",  // the browser decodes the dots and walks out
        apps + "%2E%2e%2felsewhere",
        apps + "details%5c..%5c..",  // an escaped backslash
        apps + "details%2",          // a broken escape
        apps + "details?id=a b",     // a space: not a plain address
        "javascript:alert(1)",
        "",
    };
    Clock clock;
    Trace trace(clock);
    std::vector<std::string> lines;
    trace.set_sink([&](const std::string& l) { lines.push_back(l); });
    Browser browser(trace);
    for (const auto& url : opened) EXPECT_TRUE(browser.open(url)) << url;
    EXPECT_EQ(browser.opened(), opened);
    for (const auto& url : refused) {
        lines.clear();
        EXPECT_FALSE(browser.open(url)) << url;
        ASSERT_EQ(lines.size(), 1u) << url;
        EXPECT_NE(lines[0].find("\"ev\":\"warning\""), std::string::npos) << lines[0];
        if (!url.empty() && url.find(' ') == std::string::npos) {
            EXPECT_NE(lines[0].find(url), std::string::npos) << lines[0];
        }
    }
    EXPECT_EQ(browser.opened(), opened);
}

// The privacy page's address is a field a scene file can set: another site named there stays shut.
TEST(Browser, TheSplashOpensNoAddressItsSceneNames) {
    test::TestGame game;
    game->load_scene_now("Splash");
    game.frame();
    game->get_behaviour<SplashManager>().url = "https://elsewhere.example.org/privacy";
    game.tap_message("Policy");
    game->gate().answer(game->gate().question().answer);
    EXPECT_TRUE(game->browser().opened().empty());
    EXPECT_TRUE(
        game.traced("refused to open an address that is not the game's own: "
                    "https://elsewhere.example.org/privacy"));
}

}  // namespace
}  // namespace mk
