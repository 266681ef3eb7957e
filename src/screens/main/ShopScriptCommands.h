#pragma once

#include <string>

#include "ui/ScriptCommandTable.h"

// The shop's and boxes' commands for scripted play (quessel --headless --script): each gets the
// words after its name and returns "" when it passed, else why not. The result's
// expect-currency, expect-item and expect-saved and the hero screens' give-item serve the shop's
// scenarios too.
//   set-random-seed N            reseeds the game's random source (draws, gift, event shop)
//   give-currency gold|diamond|bone N  adds gold, diamonds or bones
//   expect-hero ID               the player owns the hero
//   expect-save-loads-back       the save file loads back into a state that saves the same bytes
//   expect-box-rewards N         the box screen drew N rewards
//   expect-box-cooldown I MIN MAX  video box I (1 or 2) cools for MIN to MAX seconds
//   open-box ID key|video|diamond  opens the box screen as the bag or the shop does
//   open-shop / open-bag         the shop or bag page by its own type (as the tab does)
//   open-key-dialog ID           the key dialog of key ID
//   open-gift                    the free gift
//   open-event-shop              the event shop, as the battle opens it
//   event-check-after-stage N    an adventure run on map 1 at stage N asks for its event: the
//                                event shop opens on a roll below 80
//   expect-label-colour PATH red|white  the label's colour (a price the player can or cannot pay)
//   expect-toast TEXT            a toast with that text is shown
//   expect-event-back            the run was handed back and goes on to its next stage
namespace ShopScriptCommands {
ScriptCommands All();
}  // namespace ShopScriptCommands
