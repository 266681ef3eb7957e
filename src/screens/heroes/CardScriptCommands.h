#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// Script commands of the card screens for scripted play (quessel --headless --script): each takes
// the words after its name and returns "" when it passed, else why it failed.
//   open-cards                    opens the card list
//   open-card ITEM                opens the detail of the first held card of item ITEM
//   open-fenjie                   opens the bulk decompose
//   open-tujian                   opens the collection book
//   give-card ITEM LEVEL          adds one card of item ITEM at LEVEL
//   expect-cards ITEM N [LEVEL]   the player holds N cards of item ITEM (the first at LEVEL)
namespace CardScriptCommands {
ScriptCommands All();
}  // namespace CardScriptCommands
