#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the battle result for scripted play (quessel --headless --script): each
// takes the words after its name and returns "" when it passed, else why it failed.
//   finish-run MAP win|lose STAGE GOLD BONES [KILLS]
//                                 the battle controller holds a run of MAP that ended on STAGE
//                                 with GOLD and BONES (and KILLS slimes), as the controller
//                                 leaves it (its rolls from seed 1); the main screen closes as at
//                                 a launch and the result screen opens on the run; refused,
//                                 with nothing touched, for a party no launcher of MAP starts
//   party-card SLOT ITEM          the party wears a new card of item ITEM in slot SLOT (0 to 4)
//   expect-currency gold|diamond|bone N   the player holds N of it
//   expect-item ITEM N            the player holds N of item ITEM
//   expect-stage MAP STAGE        the stage record: map MAP open, STAGE of it cleared
//   remember-wallet               notes the player's gold, bones and boxes 1000 to 1002
//   expect-run-granted            since remember-wallet they grew by the run's gold, bones and
//                                 reward boxes as the battle controller holds them
//   offers-take-first             from now on the running battle's perk offers take their first
//                                 offer and its event shops close at once (as a run without
//                                 screens); the revive offer and the result stay screens
//   expect-saved                  the save file holds the player state as it stands
namespace ResultScriptCommands {
// The battle controller holds a run of `map` that ended on `stage`, won or lost, with the run's
// gold, bones and slime kills, and nothing else of a run: no reward boxes yet, no wave left (a
// boss fight's boss fell), the boss fight on the first boss, the hunt on the first slime level.
// Its rolls go on from seed 1. The scripts' finish-run and the tests set runs up with it.
void SetFinishedRun(int map, bool win, int stage, int gold, int bones, int kills = 0);
ScriptCommands All();
}  // namespace ResultScriptCommands
