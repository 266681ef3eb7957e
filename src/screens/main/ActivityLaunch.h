#pragma once

// The battle launch of the activity hub's modes (the arena from the hub, the boss challenge from
// its list): the game is saved and the view fades at the tap; 0.4 s later the battle screen
// takes over from the main screen and the hub.
namespace ActivityLaunch {
inline constexpr float kFadeSeconds = 1.1f;
inline constexpr float kEnterSeconds = 0.4f;
// Saves the game and opens the full-screen fade.
void Prepare();
// Sets the battle's map, closes the main screen, opens the battle screen and closes the hub.
void Enter(int mapID);
}  // namespace ActivityLaunch
