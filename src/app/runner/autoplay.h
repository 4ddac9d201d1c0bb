#pragma once
#include "app/runner/frame_driver.h"
#include "app/runner/options.h"

namespace mk {

// The built-in player: from a fresh install it accepts the consent, goes to the hub, and makes
// every cosmetic in turn (market, then the making scene, colours drawn at random from --seed),
// until the nail polish is done and it is back in the hub. It plays a making scene by the plan
// in content/autoplay/SCENE.scenario. Throws a ScenarioError naming the scene where it cannot go on.
void run_autoplay(FrameDriver& driver, const Options& options);

}  // namespace mk
