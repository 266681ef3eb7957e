#pragma once

#include <functional>
#include <vector>

class UILogicBase;

// The way every mode launcher starts a battle: the player data is saved, the full-screen fade
// covers the switch for 1.1 s, and 0.4 s later the controller takes the map id, the main screen
// closes, the battle screen opens (its set-up starts the run) and the launching screens close.
// The launcher makes its own checks first and hands its records over in `handOver`, which runs
// just before the map id is set.
namespace BattleLaunch {

inline constexpr float kFadeSeconds = 1.1f;
inline constexpr float kSwitchSeconds = 0.4f;

// Starts a launch from `launcher` on map `mapID`; `alsoClose` are the screens closed at its end
// besides the main screen (the launcher among them when it closes itself). The switch goes on
// once the save is written, even when a launching screen is closed or hidden meanwhile. False,
// and nothing done, while an earlier launch has not switched yet (a second tap on play).
bool Start(const UILogicBase& launcher, int mapID, std::vector<UILogicBase*> alsoClose,
           std::function<void()> handOver = {});

// Whether a launch is waiting for its switch.
bool Pending();

}  // namespace BattleLaunch
