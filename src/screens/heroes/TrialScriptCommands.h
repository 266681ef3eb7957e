#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the trial tower and the slime hunt for scripted play (quessel --headless
// --script): each takes the words after its name and returns "" when it passed, else why it
// failed.
//   remember-trial          notes the trial's six opponents
//   expect-trial-changed    since remember-trial the opponents are another party
//   expect-trial-list       the trial screen shows one item per opponent of the trial state, each
//                           with that opponent's line, and the leader mark on the leader only
//   expect-trial-layer N    the trial tower stands at layer N
//   expect-slime-times N    the player holds N slime hunt attempts
//   advance-clock SECONDS   the game clock stands SECONDS later than now from here on
namespace TrialScriptCommands {
ScriptCommands All();
}  // namespace TrialScriptCommands
