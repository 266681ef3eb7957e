#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the stage map, the battle launch and the perk offer for scripted play
// (quessel --headless --script): each takes the words after its name and returns "" when it
// passed, else why it failed.
//   open-stage-map            shows the stage map, as the main screen's adventure tab does
//   join-party HERO SLOT      the player owns hero HERO and it stands in party slot SLOT (0 to 5)
//   seed N                    seeds the game's random source (a replayable draw)
//   expect-no-save            no save file has been written
//   expect-save-whole         the save file reads back whole and writes the same bytes again
//   expect-battle-map N       the battle screen is open (or requested) and the controller holds
//                             map N
//   expect-battle-stage N     the run is on stage N
//   expect-offer-taken        the perk offer took a perk (or went on without one) and handed the
//                             run back to the controller
//   expect-perk-levels N      the perks of the run hold N levels together
namespace PlayScriptCommands {
ScriptCommands All();
}  // namespace PlayScriptCommands
