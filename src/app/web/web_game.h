#pragma once
// The one running game of the page: its session and the desktop player's driver, which the
// browser's frame loop steps and the page's exported look-ups read.
#include <memory>

#include "app/desktop/desktop_driver.h"
#include "app/runner/session.h"

namespace mk {

struct WebGame {
    std::unique_ptr<Session> session;
    std::unique_ptr<DesktopDriver> driver;
};

// Null until main has started the game (or when it could not).
WebGame* web_game();

}  // namespace mk
