#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the battle screens for scripted play (quessel --headless --script): each
// takes the words after its name and returns "" when it passed, else why it failed.
//   battle MAP [SEED] [defaults]  closes the main screen and opens the battle screen on MAP with
//                                 the random seed SEED (1 by default); each state change of the
//                                 run is printed to the output as "battle-trace " + its trace
//                                 line; with "defaults" every hand-over but the result takes the
//                                 choice of a run without screens; refused, with nothing
//                                 touched, for a party the map's launcher refuses (fewer than two
//                                 party heroes on the stage map's maps, three or fewer on the
//                                 activities' maps 100 and up)
//   set-diamonds N                the player holds N diamonds
//   expect-diamonds N             the player holds N diamonds
//   expect-timescale SCALE        the engine's time scale is SCALE (within 0.001)
//   expect-battle-state NAME      the run's state is NAME (null, Start, RoundStart, End ...)
//   expect-heroes alive|dead|full every party unit is alive, dead, or alive at full hit points
//   expect-field-shaking          the battle field's shake is running
//   expect-pickups [GOLD]         loot flies on the screen and in the run, and the gold counter
//                                 reads GOLD (by default the run's gold so far)
//   video-reward                  the ad service reports a watched video (the pending reward runs)
//   remember-battle               notes the run's state, round, state timer and both sides' HP
//   expect-battle-still           ... and they are what remember-battle noted
//   expect-battle-moved           ... and they differ from what remember-battle noted
namespace BattleScriptCommands {
ScriptCommands All();
}  // namespace BattleScriptCommands
