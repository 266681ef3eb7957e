#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the party screen for scripted play (quessel --headless --script): each
// takes the words after its name and returns "" when it passed, else why it failed. The save is
// written by the hero screens' save-game.
//   open-team                    shows the party screen (builds it the first time)
//   hide-team                    hides it as a tab switch does (the party goes into its preset)
//   give-hero ID                 the player obtains hero ID (it joins the owned-hero list)
//   team-leader ID               the party member ID becomes leader, as the hero detail's button
//   expect-party S0..S5 LEADER   the six party slots and the leader hold these hero ids
//   expect-preset N S0..S5 LEADER  preset N (0 to 2) holds these hero ids and leader
namespace TeamScriptCommands {
ScriptCommands All();
}  // namespace TeamScriptCommands
