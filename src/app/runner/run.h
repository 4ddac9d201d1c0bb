#pragma once
#include "app/runner/frame_driver.h"
#include "app/runner/options.h"

namespace mk {

// Exit codes of the game binary.
enum ExitCode : int { kExitOk = 0, kExitFailed = 1, kExitUnfinished = 2, kExitContent = 3, kExitUsage = 64 };

// Runs the scenario, the autoplayer, or plain frames until --max-time (or until the player
// quits); reports failures on stderr and returns the exit code.
int drive(FrameDriver& driver, const Options& options);

}  // namespace mk
