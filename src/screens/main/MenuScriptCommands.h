#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// The menu screens' commands for scripted play (quessel --headless --script): each gets the words
// after its name and returns "" when it passed, else why not.
//   open-settings | open-title | open-achievements | open-slots
//                                 opens the settings, the title menu, the achievements or the
//                                 save slots on their own
//   expect-teach-index N          the tutorial's stored progress (200: finished)
//   set-achievement ID COUNT      the achievement's counter
//   expect-achievement-stars ID N the achievement's claimed tiers
//   write-slot N whole MAP|short|damaged
//                                 a slot file: readable on map MAP, cut short, or with a hero
//                                 count beyond its end
//   expect-slot-file N yes|no     whether the slot file exists
//   remove-save                   deletes the save file (to see whether a step writes it)
//   expect-pref-text KEY TEXT     the stored text preference
//   expect-sound music|sound on|off
//                                 whether the music channel plays aloud / new sounds start
namespace MenuScriptCommands {
ScriptCommands All();
}  // namespace MenuScriptCommands
