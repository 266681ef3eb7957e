#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the hero screens for scripted play (quessel --headless --script): each takes
// the words after its name and returns "" when it passed, else why it failed.
//   open-hero ID                  opens the hero detail screen for hero ID
//   give-item ID N                adds N of item ID (2000: refining stones)
//   save-game                     writes the save file
//   load-game                     reads the save file back into the player state
//   expect-hero-rank ID RANK      the owned hero ID has rank RANK
//   set-hero-rank ID RANK         the owned hero ID is given rank RANK (1 to 5)
//   expect-hero-training ID ROW N the owned hero ID has N points in training row ROW (1 to 5)
namespace HeroScriptCommands {
ScriptCommands All();
}  // namespace HeroScriptCommands
