#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the services for scripted play (quessel --headless --script): each takes
// the words after its name and returns "" when it passed, else why it failed.
//   open-ad-buff TYPE            opens the ad buff panel for boost TYPE (1 to 3)
//   open-feedback                opens the feedback mail screen
//   expect-opened-link LINK      the last link handed to the link opener is LINK
//   expect-buff-clock TYPE SECS  the boost's clock holds at least SECS seconds
namespace ServiceScriptCommands {
ScriptCommands All();
}  // namespace ServiceScriptCommands
