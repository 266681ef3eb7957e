#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// The main screen's commands for scripted play (quessel --headless --script): each gets the words
// after its name and returns "" when it passed, else why not.
//   agree                    the agreement's agree button when the dialog is up, else the
//                            services' attach alone
//   add-gold N               adds gold (as a reward does: event 1100 follows)
//   set-progress STAGE PARTY the stage record and a party of PARTY heroes (owned as needed)
//   last-run KIND [ID]       what a battle leaves for the main screen: boss ID, slime INDEX,
//                            trial, or map ID
//   reopen-main              closes the main screen and opens it again a frame later
//   close-main               closes the main screen, as a battle launch does
//   expect-pref KEY VALUE    the stored integer preference
//   expect-local-x PATH X    the object's local x position (any object, active or not)
//   expect-map ID            the battle controller's map id
//   expect-quit              the application was asked to quit
namespace MainScriptCommands {
ScriptCommands All();
// The stage record and a party of `party` heroes 1 to party (owned as needed); why not, or "".
std::string SetProgress(int stage, int party);
}  // namespace MainScriptCommands
