#pragma once
// The timing every scene of the game shares: the hub, the market and the making scenes.

namespace mk {

// A step's move or slide; and the wait after a tap before a routine leaves the scene or opens a
// popup.
inline constexpr double kStepTime = 0.3;

}  // namespace mk
